// The Windows floor for the start-up benchmark: a window of the program's size
// holding the same three kinds of control, a month calendar, a group box and
// a static, as the system draws them, with the program's manifest.
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, PWSTR /*lpCmdLine*/, int nShowCmd) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = hInstance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"BareControls";
    RegisterClassExW(&window_class);

    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, 299, 247};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    const HWND window = CreateWindowExW(0, L"BareControls", L"bare controls", kStyle, 50, 50, outer.right - outer.left,
                                        outer.bottom - outer.top, nullptr, nullptr, hInstance, nullptr);
    CreateWindowExW(0, WC_BUTTONW, L"group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 16, 279, 174, window, nullptr,
                    hInstance, nullptr);
    CreateWindowExW(0, MONTHCAL_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 16, 40, 268, 144, window, nullptr,
                    hInstance, nullptr);
    CreateWindowExW(0, WC_STATICW, L"static", WS_CHILD | WS_VISIBLE, 8, 196, 283, 22, window, nullptr, hInstance,
                    nullptr);
    ShowWindow(window, nShowCmd);
    UpdateWindow(window);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
