// Picks as a user makes them, with the mouse on the calendar, and the line
// each shows.

#include "tests/win32/window_fixture.hpp"

#include <tuple>

namespace win32_test {
namespace {

TEST_F(Win32Window, ClickingDaysShowsTheirLines) {
    EXPECT_EQ(Text(Label()), L"显示预产期结果");
    const HWND calendar = Calendar();
    FixToday(calendar);
    struct Pick {
        WORD month;
        WORD day;
        const wchar_t* line; // worked out by hand, today being 2026-12-21
    };
    // This page, then the next, reached with the calendar's own button.
    const Pick pages[2][3] = {{{12, 15, L"预产期为： 2027-9-22       现在是第0周"},
                               {12, 3, L"预产期为： 2027-9-10       现在是第2周"},
                               {12, 27, L"预产期为： 2027-10-3       现在是第0周"}},
                              {{1, 15, L"预产期为： 2027-10-22       现在是第-3周"},
                               {1, 3, L"预产期为： 2027-10-10       现在是第-1周"},
                               {1, 27, L"预产期为： 2027-11-3       现在是第-5周"}}};
    for (const auto& page : pages) {
        for (const Pick& pick : page) {
            POINT at{};
            ASSERT_TRUE(FindDay(calendar, pick.month, pick.day, at)) << "day " << pick.day;
            Click(calendar, at);
            SYSTEMTIME picked{};
            MonthCal_GetCurSel(calendar, &picked);
            EXPECT_EQ(picked.wMonth, pick.month);
            EXPECT_EQ(picked.wDay, pick.day);
            EXPECT_EQ(Text(Label()), pick.line);
        }
        // After three picks the label shows the last line alone, as it
        // paints it afresh: no earlier line shows through.
        EXPECT_TRUE(Pixels(Label(), false) == Pixels(Label(), true));
        POINT next{};
        ASSERT_TRUE(FindHit(calendar, MCHT_TITLEBTNNEXT, next));
        Click(calendar, next);
    }
}

TEST_F(Win32Window, TheRangesEndsCanBePicked) {
    const HWND calendar = Calendar();
    FixToday(calendar);
    // From the Gregorian calendar's adoption in Britain to the year 9999, as
    // Windows' month calendar offers.
    SYSTEMTIME range[2]{};
    ASSERT_EQ(MonthCal_GetRange(calendar, range), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(std::tuple(range[0].wYear, range[0].wMonth, range[0].wDay), std::tuple(1752, 9, 14));
    EXPECT_EQ(std::tuple(range[1].wYear, range[1].wMonth, range[1].wDay), std::tuple(9999, 12, 31));
    SYSTEMTIME before = Date(1752, 9, 13);
    EXPECT_FALSE(MonthCal_SetCurSel(calendar, &before)) << "the day before the range";

    struct End {
        SYSTEMTIME date;
        const wchar_t* line; // worked out by hand, today being 2026-12-21
    };
    const End ends[] = {{Date(1752, 9, 14), L"预产期为： 1753-6-21       现在是第14310周"},
                        {Date(9999, 12, 31), L"预产期为： 10000-10-7       现在是第-416012周"}};
    for (const End& end : ends) {
        // Turn to the page, then pick the day with the mouse.
        ASSERT_TRUE(MonthCal_SetCurSel(calendar, &end.date));
        Pump();
        POINT at{};
        ASSERT_TRUE(FindDay(calendar, end.date.wMonth, end.date.wDay, at));
        Click(calendar, at);
        EXPECT_EQ(Text(Label()), end.line);
        // The longest lines stay on one line: nothing is drawn below it.
        const HDC dc = GetDC(Label());
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Label(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(Label(), dc);
        RECT label{};
        GetClientRect(Label(), &label);
        EXPECT_EQ(CountPixelsOfHue(Label(), true, label.bottom, metrics.tmHeight), 0) << "a second line is drawn";
    }
}

TEST_F(Win32Window, ClickingTheSelectedDayShowsItsLineOnce) {
    const HWND calendar = Calendar();
    FixToday(calendar);
    POINT at{};
    ASSERT_TRUE(FindDay(calendar, 12, 21, at));
    const MessageCounter texts_set(Label(), WM_SETTEXT);
    Click(calendar, at);
    Click(calendar, at);
    EXPECT_EQ(Text(Label()), kLineOfToday);
    // The second click changes nothing, so nothing is set or read out again.
    EXPECT_EQ(texts_set.Count(), 1);
}

TEST_F(Win32Window, ClickingTheHyperlinkChangesNothing) {
    const HWND link = Child(L"SysLink");
    RECT rect{};
    GetClientRect(link, &rect);
    Click(link, {rect.right / 2, rect.bottom / 2});
    EXPECT_EQ(Text(Label()), L"显示预产期结果");
    EXPECT_TRUE(Text(link).empty());
}

// MCN_SELCHANGE as the month calendar sends it, for a selection of `date`.
void SendSelectionChange(HWND window, HWND calendar, const SYSTEMTIME& date) {
    NMSELCHANGE change{};
    change.nmhdr.hwndFrom = calendar;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(calendar));
    change.nmhdr.code = MCN_SELCHANGE;
    change.stSelStart = date;
    change.stSelEnd = date;
    SendMessageW(window, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

TEST_F(Win32Window, TheHintStaysUntilTheSelectionMoves) {
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    // What Wine's today timer sends: the selection as it is.
    SendSelectionChange(window_, Calendar(), selected);
    EXPECT_EQ(Text(Label()), L"显示预产期结果");

    SYSTEMTIME today = Date(2026, 12, 21);
    MonthCal_SetToday(Calendar(), &today);
    SYSTEMTIME moved = Date(2027, 1, 31);
    ASSERT_TRUE(MonthCal_SetCurSel(Calendar(), &moved));
    SendSelectionChange(window_, Calendar(), moved);
    EXPECT_EQ(Text(Label()), L"预产期为： 2027-11-7       现在是第-5周");
    // And once a line is shown, a repeat for its date leaves it be.
    SetWindowTextW(Label(), L"unchanged");
    SendSelectionChange(window_, Calendar(), moved);
    EXPECT_EQ(Text(Label()), L"unchanged");
}

TEST_F(Win32Window, StartsWithTodaySelected) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    SYSTEMTIME selected{};
    MonthCal_GetCurSel(Calendar(), &selected);
    EXPECT_EQ(std::tuple(selected.wYear, selected.wMonth, selected.wDay), std::tuple(now.wYear, now.wMonth, now.wDay));
}

// Days as Windows' own calendar counts them, from 1 January 1601.
constexpr ULONGLONG kTicksADay = 24ULL * 60 * 60 * 10'000'000;

ULONGLONG DayNumber(SYSTEMTIME date) {
    date.wHour = date.wMinute = date.wSecond = date.wMilliseconds = 0;
    FILETIME file{};
    SystemTimeToFileTime(&date, &file);
    return ULARGE_INTEGER{{file.dwLowDateTime, file.dwHighDateTime}}.QuadPart / kTicksADay;
}

SYSTEMTIME FromDayNumber(ULONGLONG day) {
    ULARGE_INTEGER ticks{};
    ticks.QuadPart = day * kTicksADay;
    const FILETIME file{ticks.LowPart, ticks.HighPart};
    SYSTEMTIME date{};
    FileTimeToSystemTime(&file, &date);
    return date;
}

// The weeks count to the local date, which far from Greenwich is often not
// UTC's (the tests run in zones twelve and fourteen hours away too): the day
// picked is one whose week differs between the two. Seven days back is week
// 1, but six from UTC's date when UTC is a day behind; six days back is week
// 0, but seven from UTC's when it is a day ahead.
TEST_F(Win32Window, WeeksCountToTheLocalDate) {
    SYSTEMTIME local{};
    SYSTEMTIME utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    const bool utc_ahead = DayNumber(utc) > DayNumber(local);
    SYSTEMTIME date = FromDayNumber(DayNumber(local) - (utc_ahead ? 6 : 7));
    ASSERT_TRUE(MonthCal_SetCurSel(Calendar(), &date));
    Pump();
    POINT at{};
    ASSERT_TRUE(FindDay(Calendar(), date.wMonth, date.wDay, at));
    Click(Calendar(), at);
    const std::wstring line = Text(Label());
    const std::wstring week = utc_ahead ? L"现在是第0周" : L"现在是第1周";
    EXPECT_TRUE(line.ends_with(week)) << "local " << local.wYear << "-" << local.wMonth << "-" << local.wDay << ", UTC "
                                      << utc.wYear << "-" << utc.wMonth << "-" << utc.wDay;
}

} // namespace
} // namespace win32_test
