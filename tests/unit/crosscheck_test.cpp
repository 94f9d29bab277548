#include "duedate/due_date.hpp"
#include "tests/shared/expected_line.hpp"
#include "ui/qt/year_month_day.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Every date the calendar can show, against several todays, fixed and
// relative to the picked date.
TEST(BuildResultText, AgreesWithQDateOverTheWholeRange) {
    const QDate first(1752, 9, 14);
    const QDate last(9999, 12, 31);
    const QDate fixed_todays[] = {first, QDate(1970, 1, 1), QDate(2026, 12, 20), last};
    const int relative_todays[] = {-15, -1, 0, 6, 7, 280};

    long long mismatches = 0;
    for (QDate picked = first; picked <= last; picked = picked.addDays(1)) {
        const QByteArray due_date = ExpectedDueDate(picked);
        const auto check = [&](QDate today) {
            const std::string line =
                duedate::BuildResultText(qtui::ToYearMonthDay(picked), qtui::ToYearMonthDay(today));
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
