#pragma once

#include "ui/form.hpp"

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace win32ui {

// Registers the window class and creates 窗口1 with its controls, sized for
// the screen's DPI. Returns null when Windows refuses; GetLastError() says why.
HWND Create窗口1(HINSTANCE instance);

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
