#pragma once

#include <chrono>
#include <string>

namespace duedate {

// The expected date of delivery for a picked first day of the last menstrual
// period: seven days later, then nine months. Days first, then months: the
// order matters near month ends. A day that the target month lacks is
// clamped to that month's last day.
constexpr std::chrono::year_month_day DueDate(std::chrono::year_month_day picked) {
    const std::chrono::year_month_day week_later{std::chrono::sys_days{picked} + std::chrono::days{7}};
    const std::chrono::year_month_day due = week_later + std::chrono::months{9};
    return due.ok() ? due : std::chrono::year_month_day{due.year() / due.month() / std::chrono::last};
}

// The week of pregnancy on `today`: whole weeks from `picked`, truncated
// toward zero (negative when `picked` lies ahead), so -3 days is week 0.
constexpr long long WeeksBetween(std::chrono::year_month_day picked, std::chrono::year_month_day today) {
    return (std::chrono::sys_days{today} - std::chrono::sys_days{picked}).count() / 7;
}

// The line the window shows for a due date and a week: 预产期为： 2027-9-24
// 现在是第0周, with the design's spaces. UTF-8 with ASCII digits, whatever
// the locale.
std::string ResultText(std::chrono::year_month_day due, long long weeks);

// The line for a picked day, counted up to `today`.
std::string BuildResultText(std::chrono::year_month_day picked, std::chrono::year_month_day today);

} // namespace duedate
