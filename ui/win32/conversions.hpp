#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace win32ui {

// UTF-8 to UTF-16; a text that does not convert counts as empty.
std::wstring Widen(std::string_view utf8);

// A window's text, whole.
std::wstring WindowText(HWND hwnd);

// A SYSTEMTIME's date as the calculation takes it.
std::chrono::year_month_day ToYearMonthDay(const SYSTEMTIME& time);

// A date as the month calendar takes it, at midnight.
SYSTEMTIME ToSystemTime(std::chrono::year_month_day date);

} // namespace win32ui
