/*
 * Builds the result line from a picked day and today: the header's date arithmetic supplies due
 * date and week, and fixed text is joined with locale-free digits.
 */
#include "duedate/due_date.hpp"

#include <array>
#include <charconv>

namespace duedate {
namespace {

// std::to_chars never consults the locale.
void AppendDecimal(std::string& text, long long number) {
    // A 64-bit number needs at most 20 characters, sign included, so to_chars cannot run out of
    // room.
    std::array<char, 24> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    // to_chars writes no terminating null, so the length comes from its end pointer.
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

} // namespace

std::string ResultText(std::chrono::year_month_day due, long long weeks) {
    // One allocation: the texts take 40 bytes, the numbers a few digits each.
    std::string line;
    line.reserve(64);
    line += "预产期为： ";
    AppendDecimal(line, static_cast<int>(due.year()));
    line += '-';
    AppendDecimal(line, static_cast<unsigned>(due.month()));
    line += '-';
    AppendDecimal(line, static_cast<unsigned>(due.day()));
    line += "       现在是第";
    AppendDecimal(line, weeks);
    line += "周";
    return line;
}

std::string BuildResultText(std::chrono::year_month_day picked, std::chrono::year_month_day today) {
    // Picked 2026-5-24, today 2026-12-20: 5-31 plus nine months clamps to 2027-2-28, and 210 days
    // give week 30.
    return ResultText(DueDate(picked), WeeksBetween(picked, today));
}

} // namespace duedate
