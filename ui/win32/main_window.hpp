#pragma once

#include "ui/form.hpp"

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace win32ui {

// What could not be made when the window could not be, and Windows' error
// code for it (0 when Windows gave none).
struct CreationFailure {
    std::wstring what;
    DWORD error = 0;
};

// Registers the window class and creates 窗口1 with its controls, laid out for
// the DPI of the monitor it opens on. Returns null when Windows refuses, with
// `failure` saying what failed.
HWND Create窗口1(HINSTANCE instance, CreationFailure& failure);

// The message a user is shown for a failure, in the window's language.
std::wstring FailureMessage(const CreationFailure& failure);

// The colour a control's caption is drawn in: the system's text colour in High
// Contrast mode, else the designed one, tinted where the dialog background is
// dark.
COLORREF TextColourFor(const form::ControlSpec& design, bool high_contrast);

// UTF-8 to UTF-16; a text that does not convert counts as empty.
std::wstring Widen(std::string_view utf8);

// A window's text, whole.
std::wstring WindowText(HWND hwnd);

// A SYSTEMTIME's date as the calculation takes it.
std::chrono::year_month_day ToYearMonthDay(const SYSTEMTIME& time);

// A date as the month calendar takes it, at midnight.
SYSTEMTIME ToSystemTime(std::chrono::year_month_day date);

} // namespace win32ui
