#pragma once

#include <chrono>
#include <string>

namespace duedate {

// The line the window shows for a picked first day of the last menstrual
// period: the due date (seven days, then nine months later) and the current
// week of pregnancy counted up to `today`. UTF-8, independent of the locale.
std::string BuildResultText(std::chrono::year_month_day picked, std::chrono::year_month_day today);

} // namespace duedate
