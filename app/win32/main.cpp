#include "ui/win32/main_window.hpp"

#include <windows.h>

namespace {

[[noreturn]] void ProgramStart(HINSTANCE instance, int show) {
    win32ui::CreationFailure failure;
    const HWND window = win32ui::BuildMainWindow(instance, failure);
    if (window == nullptr) {
        MessageBoxW(nullptr, win32ui::FailureMessage(failure).c_str(), win32ui::ProgramName().c_str(),
                    MB_OK | MB_ICONERROR);
        ExitProcess(1);
    }
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab moves between the controls, as in a dialog.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    ExitProcess(0);
}

} // namespace

// The command line is not read: the program takes no arguments.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, PWSTR /*lpCmdLine*/, int nShowCmd) {
    ProgramStart(hInstance, nShowCmd);
}
