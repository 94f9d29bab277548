/*
 * Scales design lengths and finds the DPI to scale them to.
 */
#include "ui/win32/dpi.hpp"

#include "ui/win32/system_library.hpp"

namespace win32ui {

int Scale(int value, int dpi) {
    // MulDiv rounds to the nearest: at one and a half times the design's DPI, 5 becomes 8.
    return MulDiv(value, dpi, form::kDesignDpi);
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int DpiOf(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up at run time, so the program starts without it.
    const auto get_dpi = Lookup<GetDpiForWindowFunction>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    const UINT dpi = get_dpi != nullptr ? get_dpi(hwnd) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : SystemDpi();
}

} // namespace win32ui
