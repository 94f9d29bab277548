#include "ui/qt/colours.hpp"

#include "ui/legible_colour.hpp"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QWidget>

#include <cstdint>

namespace qtui {
namespace {

// A window is drawn active while it has the focus, inactive while another
// has it; it is never disabled.
constexpr QPalette::ColorGroup kDrawnGroups[] = {QPalette::Active, QPalette::Inactive};

form::Rgb ToRgb(QColor colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QColor ToQColor(form::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace

void ApplyTextColour(QWidget* widget, form::Rgb design, const QPalette& window_palette) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : kDrawnGroups) {
        const QColor colour = ToQColor(form::ReadableOn(design, ToRgb(window_palette.color(group, QPalette::Window))));
        // Styles draw captions with either role; set both.
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

void ShadeWeekends(QCalendarWidget* calendar, QColor qt_red, const QPalette& days_palette) {
    // A text format holds one colour for every group: shaded against each
    // background in turn, it reaches 4.5:1 on all of them.
    form::Rgb shade = ToRgb(qt_red);
    for (const QPalette::ColorGroup group : kDrawnGroups) {
        shade = form::ReadableOn(shade, ToRgb(days_palette.color(group, QPalette::Base)));
    }
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar->weekdayTextFormat(day);
        format.setForeground(ToQColor(shade));
        calendar->setWeekdayTextFormat(day, format);
    }
}

QColor TodayMarkColour(QColor qt_red, QColor background) {
    return ToQColor(form::ReadableOn(ToRgb(qt_red), ToRgb(background), form::kMarkContrast));
}

} // namespace qtui
