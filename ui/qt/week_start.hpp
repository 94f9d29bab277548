#pragma once

#include <Qt>

namespace qtui {

// The weekday the user's week begins on, as the desktop's own calendars
// take it: from the C library's date locale (LC_ALL, LC_TIME, LANG). Under
// the C locale, or one the system does not have, the window's own Chinese
// convention: Monday.
Qt::DayOfWeek SystemWeekStart();

} // namespace qtui
