#include "due_date.hpp"

#include <array>
#include <charconv>

namespace duedate {

using std::chrono::days;
using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year_month_day;

namespace {

// Seven days after `picked`, then nine months; a day that the target month
// lacks is clamped to that month's last day.
year_month_day DueDate(year_month_day picked) {
    // Days first, then months: the order matters near month ends.
    const year_month_day week_later{sys_days{picked} + days{7}};
    const year_month_day due = week_later + months{9};
    return due.ok() ? due : year_month_day{due.year() / due.month() / std::chrono::last};
}

// Whole weeks from `picked` to `today`, truncated toward zero (negative when
// `picked` lies in the future).
long long WeeksBetween(year_month_day picked, year_month_day today) {
    // Integer division truncates toward zero, so -3 days is week 0.
    return (sys_days{today} - sys_days{picked}).count() / 7;
}

// Appends a number's decimal digits. std::to_chars never consults the
// locale, so the digits are plain ASCII whatever the process locale says.
void AppendNumber(std::string& text, long long number) {
    std::array<char, 20> digits{}; // a long long has at most 19 digits and a sign
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

} // namespace

std::string BuildResultText(year_month_day picked, year_month_day today) {
    const year_month_day due = DueDate(picked);

    std::string line;
    line.reserve(64); // the texts take 40 bytes, the numbers a few digits each
    line += "预产期为： ";
    AppendNumber(line, static_cast<int>(due.year()));
    line += '-';
    AppendNumber(line, static_cast<unsigned>(due.month()));
    line += '-';
    AppendNumber(line, static_cast<unsigned>(due.day()));
    line += "       现在是第";
    AppendNumber(line, WeeksBetween(picked, today));
    line += "周";
    return line;
}

} // namespace duedate
