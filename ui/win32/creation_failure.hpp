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

// The program's name, as its window's title shows it, for the failure's
// message box.
std::wstring ProgramName();

// The message a user is shown for a failure, in the window's language.
std::wstring FailureMessage(const CreationFailure& failure);

} // namespace win32ui
