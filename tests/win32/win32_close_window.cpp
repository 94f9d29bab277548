// Waits for the program's window to be shown, then closes it as a user does,
// with WM_CLOSE. Exits 0 once the message is posted, 1 if no window showed.
#include <windows.h>

int wmain() {
    for (int tries = 0; tries < 600; ++tries) {
        const HWND window = FindWindowW(nullptr, L"预产期计算器 ");
        if (window != nullptr && IsWindowVisible(window)) {
            return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
        }
        Sleep(50);
    }
    return 1;
}
