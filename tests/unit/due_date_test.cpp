/*
 * Checks the due-date library against hand-written answers, first by its parts and then as a
 * whole. DueDate and WeeksBetween are tested on dates alone, ResultText on values already worked
 * out, and BuildResultText on the full table of lines. A failure in the table alone therefore
 * points at how the parts are joined, while one in an earlier test names the part at fault. Each
 * today is passed in as an argument, so no result depends on the clock.
 */
#include "duedate/due_date.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;

// One row of the full-line table. For the first row, 1 January plus seven days is 8 January, and
// nine months on is 8 October; 1 January to 26 March is 84 days, and 84 / 7 gives week 12. The
// line must match exactly, spaces included.
struct Case {
    const char* what;
    year_month_day picked;
    year_month_day today;
    const char* line;
};

// Expected lines are written out by hand, not derived from the code.
const Case kCases[] = {
    {"84 days: week 12", 2025y / January / 1, 2025y / March / 26, "预产期为： 2025-10-8       现在是第12周"},
    {"days before months", 2025y / May / 25, 2025y / May / 25, "预产期为： 2026-3-1       现在是第0周"},
    {"31 January to 31 October", 2025y / January / 24, 2025y / February / 7, "预产期为： 2025-10-31       现在是第2周"},
    {"into the next year", 2025y / December / 22, 2025y / December / 29, "预产期为： 2026-9-29       现在是第1周"},
    {"picked today", 2026y / December / 20, 2026y / December / 20, "预产期为： 2027-9-27       现在是第0周"},
    {"14 days ahead", 2027y / January / 3, 2026y / December / 20, "预产期为： 2027-10-10       现在是第-2周"},
    {"3 days ahead truncates to 0", 2026y / December / 23, 2026y / December / 20,
     "预产期为： 2027-9-30       现在是第0周"},
    {"6 days is week 0", 2026y / December / 14, 2026y / December / 20, "预产期为： 2027-9-21       现在是第0周"},
    {"7 days is week 1", 2026y / December / 13, 2026y / December / 20, "预产期为： 2027-9-20       现在是第1周"},
    {"13 days is week 1", 2026y / December / 7, 2026y / December / 20, "预产期为： 2027-9-14       现在是第1周"},
    {"15 days ahead is week -2", 2027y / January / 4, 2026y / December / 20,
     "预产期为： 2027-10-11       现在是第-2周"},
    // Month ends: the day the target month lacks clamps to its last day.
    {"22 May before a leap February", 2023y / May / 22, 2023y / May / 22, "预产期为： 2024-2-29       现在是第0周"},
    {"22 May before a common February", 2024y / May / 22, 2024y / May / 22, "预产期为： 2025-2-28       现在是第0周"},
    {"23 May before a leap February", 2023y / May / 23, 2023y / May / 23, "预产期为： 2024-2-29       现在是第0周"},
    {"23 May before a common February", 2024y / May / 23, 2024y / May / 23, "预产期为： 2025-2-28       现在是第0周"},
    {"24 May before a leap February", 2023y / May / 24, 2023y / May / 24, "预产期为： 2024-2-29       现在是第0周"},
    {"24 May before a common February", 2024y / May / 24, 2024y / May / 24, "预产期为： 2025-2-28       现在是第0周"},
    {"21 May before a common February", 2024y / May / 21, 2024y / May / 21, "预产期为： 2025-2-28       现在是第0周"},
    {"24 July to 30 April", 2025y / July / 24, 2025y / July / 24, "预产期为： 2026-4-30       现在是第0周"},
    {"24 December to 30 September", 2025y / December / 24, 2025y / December / 24,
     "预产期为： 2026-9-30       现在是第0周"},
    {"century February, not leap", 2099y / May / 24, 2099y / May / 24, "预产期为： 2100-2-28       现在是第0周"},
    {"400-year February, leap", 2399y / May / 24, 2399y / May / 24, "预产期为： 2400-2-29       现在是第0周"},
    // Year ends and leap days.
    {"25 December crosses the year by days", 2025y / December / 25, 2025y / December / 25,
     "预产期为： 2026-10-1       现在是第0周"},
    {"31 March crosses the year by months", 2025y / March / 31, 2025y / March / 31,
     "预产期为： 2026-1-7       现在是第0周"},
    {"leap day picked", 2024y / February / 29, 2024y / March / 7, "预产期为： 2024-12-7       现在是第1周"},
    {"week reaching the leap day", 2024y / February / 22, 2024y / February / 22,
     "预产期为： 2024-11-29       现在是第0周"},
    {"weeks across a leap day", 2024y / February / 1, 2024y / March / 1, "预产期为： 2024-11-8       现在是第4周"},
    // The calendar's first and last dates.
    {"first date", 1752y / September / 14, 2026y / December / 20, "预产期为： 1753-6-21       现在是第14310周"},
    {"first date, today the last", 1752y / September / 14, 9999y / December / 31,
     "预产期为： 1753-6-21       现在是第430323周"},
    {"last date: due date past 9999", 9999y / December / 31, 1752y / September / 14,
     "预产期为： 10000-10-7       现在是第-430323周"},
};

// A date as a failure message shows it: this compiler's <chrono> prints none.
std::string Text(year_month_day date) {
    // Year, month and day convert to numbers only explicitly, hence the casts. Nothing is padded,
    // so 8 October 2025 reads 2025-10-8.
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) +
           "-" + std::to_string(static_cast<unsigned>(date.day()));
}

// The due date alone, from a calendar: seven days, then nine months, the
// day clamped where the month is shorter.
TEST(DueDate, SevenDaysThenNineMonths) {
    // The order of the two steps shows in 25 May 2025: seven days give 1 June and nine months then
    // 1 March 2026, while months first would end on 4 March. For the clamp, 24 May 2023 becomes 31
    // May, and February 2024 has no 31st, so the 29th is due.
    const struct {
        year_month_day picked;
        year_month_day due;
    } cases[] = {
        {2025y / January / 1, 2025y / October / 8},    {2025y / May / 25, 2026y / March / 1},
        {2025y / January / 24, 2025y / October / 31},  {2025y / December / 22, 2026y / September / 29},
        {2023y / May / 24, 2024y / February / 29},     {2024y / May / 24, 2025y / February / 28},
        {2025y / July / 24, 2026y / April / 30},       {2099y / May / 24, 2100y / February / 28},
        {2024y / February / 29, 2024y / December / 7}, {9999y / December / 31, year{10000} / October / 7},
    };
    for (const auto& c : cases) {
        // Compared as text so that a failure shows both dates in readable form.
        EXPECT_EQ(Text(duedate::DueDate(c.picked)), Text(c.due)) << "picked " << Text(c.picked);
    }
    // Checked while compiling: if DueDate can no longer be evaluated at compile time, this file
    // does not build.
    static_assert(duedate::DueDate(2025y / May / 25) == 2026y / March / 1, "works in constant expressions");
}

// Whole weeks, truncated toward zero on both sides of today.
TEST(WeeksBetween, WholeWeeksTruncatedTowardZero) {
    // Rows ahead of today tell truncation from rounding down: 3 days ahead is -3 / 7, which
    // truncates to 0 where rounding down gives -1, and 15 days ahead gives -2, not -3. 1 February
    // to 1 March 2024 is 29 days over the leap day, so 4 weeks.
    const struct {
        year_month_day picked;
        year_month_day today;
        long long weeks;
    } cases[] = {
        {2025y / January / 1, 2025y / March / 26, 12},           {2026y / December / 20, 2026y / December / 20, 0},
        {2026y / December / 14, 2026y / December / 20, 0},       {2026y / December / 13, 2026y / December / 20, 1},
        {2026y / December / 23, 2026y / December / 20, 0},       {2027y / January / 3, 2026y / December / 20, -2},
        {2027y / January / 4, 2026y / December / 20, -2},        {2024y / February / 1, 2024y / March / 1, 4},
        {1752y / September / 14, 9999y / December / 31, 430323},
    };
    for (const auto& c : cases) {
        // The picked date comes first; the count is positive when today is later, so swapping the
        // arguments would flip its sign.
        EXPECT_EQ(duedate::WeeksBetween(c.picked, c.today), c.weeks) << Text(c.picked) << " to " << Text(c.today);
    }
    static_assert(duedate::WeeksBetween(2026y / December / 13, 2026y / December / 20) == 1,
                  "works in constant expressions");
}

// The line as the design writes it: no leading zeros, the minus sign kept,
// a five-digit year as it comes.
TEST(ResultText, TheDesignsPiecesInOrder) {
    // The date and the week are independent inputs here and need not belong together; only the
    // formatting is under test.
    EXPECT_EQ(duedate::ResultText(2027y / September / 24, 0), "预产期为： 2027-9-24       现在是第0周");
    EXPECT_EQ(duedate::ResultText(2025y / October / 8, 12), "预产期为： 2025-10-8       现在是第12周");
    // The longest values in these tests: the due date and week count for 31 December 9999 seen
    // from 14 September 1752.
    EXPECT_EQ(duedate::ResultText(year{10000} / October / 7, -430323), "预产期为： 10000-10-7       现在是第-430323周");
}

// Runs the dates through the calculation and the formatting together.
TEST(BuildResultText, MatchesTheWrittenOutLines) {
    for (const Case& c : kCases) {
        // An expectation, not an assertion, so one bad row does not hide those after it; the row's
        // label says which failed.
        EXPECT_EQ(duedate::BuildResultText(c.picked, c.today), c.line) << c.what;
    }
}

} // namespace
