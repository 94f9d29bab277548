/*
 * Carries text and dates between the program's UTF-8 and chrono types and the forms Win32 takes.
 */
#include "ui/win32/conversions.hpp"

namespace win32ui {

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    // This first call only measures. The length is passed explicitly, so no terminator is counted,
    // and one invalid byte makes the result 0.
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::wstring WindowText(HWND hwnd) {
    // The extra place is for the terminator: 5 characters need a buffer of 6, then resizing to the
    // count copied drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Nothing is validated: a zeroed SYSTEMTIME gives a date whose ok() is false.
std::chrono::year_month_day ToYearMonthDay(const SYSTEMTIME& time) {
    return std::chrono::year{time.wYear} / std::chrono::month{time.wMonth} / std::chrono::day{time.wDay};
}

SYSTEMTIME ToSystemTime(std::chrono::year_month_day date) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    return time;
}

} // namespace win32ui
