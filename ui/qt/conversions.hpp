#pragma once

#include <QDate>
#include <QString>

#include <chrono>
#include <string_view>

namespace qtui {

// The form's UTF-8 texts as Qt holds them.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A QDate as the calculation takes it. The calendar's range starts in 1752,
// so Qt's lack of a year 0 never comes into it.
inline std::chrono::year_month_day ToYearMonthDay(QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

inline QDate ToQDate(std::chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace qtui
