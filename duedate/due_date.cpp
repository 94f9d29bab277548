#include "duedate/due_date.hpp"

#include <array>
#include <charconv>

namespace duedate {
namespace {

// std::to_chars never consults the locale.
std::string Decimal(long long number) {
    std::array<char, 24> digits{};
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return {digits.data(), end};
}

} // namespace

std::string ResultText(std::chrono::year_month_day due, long long weeks) {
    return std::string("预产期为： ") + Decimal(static_cast<int>(due.year())) + "-" +
           Decimal(static_cast<unsigned>(due.month())) + "-" + Decimal(static_cast<unsigned>(due.day())) +
           "       现在是第" + Decimal(weeks) + "周";
}

std::string BuildResultText(std::chrono::year_month_day picked, std::chrono::year_month_day today) {
    return ResultText(DueDate(picked), WeeksBetween(picked, today));
}

} // namespace duedate
