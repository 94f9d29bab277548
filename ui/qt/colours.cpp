#include "ui/qt/colours.hpp"

#include "ui/legible_colour.hpp"

#include <QCalendarWidget>
#include <QPalette>
#include <QTextCharFormat>
#include <QWidget>

#include <cstdint>

namespace qtui {
namespace {

form::Rgb ToRgb(QColor colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(form::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace

void ApplyTextColour(QWidget* widget, form::Rgb design, QColor background) {
    const QColor colour = ToQColor(form::LegibleOn(design, ToRgb(background)));
    QPalette palette = widget->palette();
    // Styles draw captions with either role; set both.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void ShadeWeekends(QCalendarWidget* calendar, QColor qt_red, QColor background) {
    const QColor shade = ToQColor(form::ReadableOn(ToRgb(qt_red), ToRgb(background)));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar->weekdayTextFormat(day);
        format.setForeground(shade);
        calendar->setWeekdayTextFormat(day, format);
    }
}

} // namespace qtui
