// Waits for the program's window to be shown, then closes it as a user does,
// with WM_CLOSE. Exits 0 once the message is posted, 1 if no window showed.
// In the test's own Wine prefix the program is the only other one with
// windows: a visible window of another title is the program's, and no window
// with the title will follow.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kTitle[] = L"预产期计算器 ";

// A visible top-level window of another process, with another title.
BOOL CALLBACK FindOtherTitle(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[256]{};
    if (process != GetCurrentProcessId() && IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 &&
        std::wstring(title) != kTitle) {
        *reinterpret_cast<std::wstring*>(found) = title;
        return FALSE;
    }
    return TRUE;
}

} // namespace

// NOLINTNEXTLINE(misc-use-internal-linkage): the entry point, which MinGW's start-up code calls.
int wmain() {
    for (int tries = 0; tries < 600; ++tries) {
        const HWND window = FindWindowW(nullptr, kTitle);
        if (window != nullptr && IsWindowVisible(window)) {
            return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
        }
        std::wstring other;
        EnumWindows(FindOtherTitle, reinterpret_cast<LPARAM>(&other));
        if (!other.empty()) {
            // In UTF-8, as the terminal and ctest's log read it.
            char title[1024]{};
            WideCharToMultiByte(CP_UTF8, 0, other.c_str(), -1, title, sizeof(title) - 1, nullptr, nullptr);
            std::fprintf(stderr, "win32_close_window: the program's window is titled \"%s\"\n", title);
            return 1;
        }
        Sleep(50);
    }
    return 1;
}
