#include "ui/qt/week_start.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace qtui {
namespace {

// What glibc's zh_CN says: week 7;19971130 with first_weekday 2.
constexpr Qt::DayOfWeek kChineseWeekStart = Qt::Monday;

// glibc's week origins: a Sunday and a Monday.
constexpr unsigned kSundayOrigin = 19971130;
constexpr unsigned kMondayOrigin = 19971201;

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};

} // namespace

Qt::DayOfWeek SystemWeekStart() {
    // The user's own locale, read without touching the process's.
    const std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter> time_locale(
        newlocale(LC_TIME_MASK, "", nullptr));
    if (!time_locale) {
        return kChineseWeekStart;
    }
    const std::string_view name = nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), time_locale.get());
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        return kChineseWeekStart;
    }
    // first_weekday counts from the week's origin, 1 being the origin itself.
    const int first_weekday = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, time_locale.get())[0]);
    // The origin is a number where the C library keeps a pointer.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto origin =
        static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, time_locale.get())));
    if ((origin != kSundayOrigin && origin != kMondayOrigin) || first_weekday < 1 || first_weekday > 7) {
        return kChineseWeekStart;
    }
    // 0 is Sunday here, as in the C library; Qt counts Monday 1 to Sunday 7.
    const int weekday = ((origin == kMondayOrigin ? 1 : 0) + first_weekday - 1) % 7;
    return weekday == 0 ? Qt::Sunday : static_cast<Qt::DayOfWeek>(weekday);
}

} // namespace qtui
