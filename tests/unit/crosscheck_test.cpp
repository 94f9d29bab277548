/*
 * Walks about three million picked dates, one day at a time, and compares the line from
 * duedate::BuildResultText with the one the shared helpers build from QDate. Each picked date
 * meets ten todays, four fixed and six relative to it. Mismatches are counted, and the final check
 * demands none.
 */
#include "duedate/due_date.hpp"
#include "tests/shared/expected_line.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Field by field, as the calendar's own date holds them.
std::chrono::year_month_day FromQDate(QDate date) {
    return std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

// Every date the calendar can show, against several todays, fixed and
// relative to the picked date.
TEST(BuildResultText, AgreesWithQDateOverTheWholeRange) {
    const QDate first(1752, 9, 14);
    const QDate last(9999, 12, 31);
    const QDate fixed_todays[] = {first, QDate(1970, 1, 1), QDate(2026, 12, 20), last};
    // Offsets from the picked date to today: -15 and -1 try negative spans, 6 and 7 the edge
    // between week 0 and week 1, and 280 is 40 whole weeks.
    const int relative_todays[] = {-15, -1, 0, 6, 7, 280};

    long long mismatches = 0;
    for (QDate picked = first; picked <= last; picked = picked.addDays(1)) {
        // Does not depend on today, so it is worked out once for the ten checks.
        const QByteArray due_date = ExpectedDueDate(picked);
        const auto check = [&](QDate today) {
            const std::string line = duedate::BuildResultText(FromQDate(picked), FromQDate(today));
            // The counter rises only on a mismatch; the first ten are printed and the rest just
            // counted.
            if (QByteArrayView(line) != ExpectedLine(due_date, picked, today) && ++mismatches <= 10) {
                ADD_FAILURE() << "picked " << picked.toString(Qt::ISODate).toStdString() << ", today "
                              << today.toString(Qt::ISODate).toStdString() << ": " << line;
            }
        };
        for (const QDate today : fixed_todays) {
            check(today);
        }
        for (const int offset : relative_todays) {
            check(picked.addDays(offset));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
