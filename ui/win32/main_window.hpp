#pragma once

#include <windows.h>

#include <string>

namespace win32ui {

// What could not be made when the window could not be, and Windows' error
// code for it (0 when Windows gave none).
struct CreationFailure {
    std::wstring what;
    DWORD error = 0;
};

// Registers the window class and creates MainWindow with its controls, laid out for
// the DPI of the monitor it opens on. Returns null when Windows refuses, with
// `failure` saying what failed.
HWND CreateMainWindow(HINSTANCE instance, CreationFailure& failure);

// The message a user is shown for a failure, in the window's language.
std::wstring FailureMessage(const CreationFailure& failure);

} // namespace win32ui
