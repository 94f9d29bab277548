#include "due_date.hpp"

#include <array>
#include <charconv>
#include <string_view>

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

// The line is put together in a buffer on the stack and copied out once.
class LineBuilder {
public:
    // Never past the buffer's end, though what the line holds never comes near it.
    void Append(std::string_view text) {
        end_ += text.copy(end_, static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_));
    }
    // std::to_chars never consults the locale, so the digits are plain ASCII
    // whatever the process locale says.
    void Append(long long number) { end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), number).ptr; }
    [[nodiscard]] std::string Text() const { return {buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data())}; }

private:
    // The texts take 40 bytes; the four numbers at most 20 digits each.
    std::array<char, 128> buffer_{};
    char* end_ = buffer_.data();
};

} // namespace

std::string BuildResultText(year_month_day picked, year_month_day today) {
    const year_month_day due = DueDate(picked);

    LineBuilder line;
    line.Append("预产期为： ");
    line.Append(static_cast<int>(due.year()));
    line.Append("-");
    line.Append(static_cast<unsigned>(due.month()));
    line.Append("-");
    line.Append(static_cast<unsigned>(due.day()));
    line.Append("       现在是第");
    line.Append(WeeksBetween(picked, today));
    line.Append("周");
    return line.Text();
}

} // namespace duedate
