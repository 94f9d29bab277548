#pragma once

#include <windows.h>

#include <cwchar>

namespace win32ui {

// A DLL of Windows' own, loaded from the system directory, never one found
// beside the program; null where it cannot be loaded.
inline HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length + 1 + wcslen(name) >= MAX_PATH || wcscat_s(path, L"\\") != 0 ||
        wcscat_s(path, name) != 0) {
        return nullptr;
    }
    return LoadLibraryW(path);
}

// A function looked up in a module at run time: where Windows 7 lacks it
// (GetDpiForWindow), or where it lives outside the few DLLs the program
// imports (kernel32, user32, gdi32, comctl32 and the C runtime, the list the
// packaging test holds it to), as ole32's and uxtheme's do.
template <typename Function> Function Lookup(HMODULE module, const char* name) {
    if (module == nullptr) {
        return nullptr;
    }
    // Through void(*)(), the one function pointer type GCC casts silently.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace win32ui
