#include "due_date.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace duedate {

using std::chrono::days;
using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year_month_day;

year_month_day DueDate(year_month_day picked) {
    // Days first, then months: the order matters near month ends.
    const year_month_day week_later{sys_days{picked} + days{7}};
    const year_month_day due = week_later + months{9};
    return due.ok() ? due : year_month_day{due.year() / due.month() / std::chrono::last};
}

long long WeeksBetween(year_month_day picked, year_month_day today) {
    // Integer division truncates toward zero, so -3 days is week 0.
    return (sys_days{today} - sys_days{picked}).count() / 7;
}

namespace {

// std::to_chars never consults the locale, so the digits are plain ASCII
// whatever the process locale says.
void AppendNumber(std::string& out, long long value) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), error == std::errc{} ? end : digits.data());
}

} // namespace

std::string BuildResultText(year_month_day picked, year_month_day today) {
    constexpr std::string_view prefix = "预产期为： ";
    constexpr std::string_view week_label = "       现在是第";
    constexpr std::string_view suffix = "周";

    const year_month_day due = DueDate(picked);

    std::string line;
    line.reserve(prefix.size() + week_label.size() + suffix.size() + 32);
    line += prefix;
    AppendNumber(line, static_cast<int>(due.year()));
    line += '-';
    AppendNumber(line, static_cast<unsigned>(due.month()));
    line += '-';
    AppendNumber(line, static_cast<unsigned>(due.day()));
    line += week_label;
    AppendNumber(line, WeeksBetween(picked, today));
    line += suffix;
    return line;
}

} // namespace duedate
