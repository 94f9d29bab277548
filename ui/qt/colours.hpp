#pragma once

#include "ui/form.hpp"

#include <QColor>
#include <QPalette>

class QWidget;

namespace qtui {

// The contrast a text's colour aims at on a screen of that scale. Scaled,
// Qt draws text smoothed and a stroke's middle falls between device pixels,
// so the colour aims higher for the strokes as drawn to reach 4.5:1.
double TextContrastAt(qreal device_pixel_ratio);

// Gives the widget's caption the designed colour where it reaches
// `TextContrastAt` the widget's scale on the window's background, else the
// least shade of it that does, in each palette group the window is drawn
// with: active, and inactive.
void ApplyTextColour(QWidget* widget, form::Rgb design, const QPalette& window_palette);

// The colours the calendar draws with in one palette group on a screen of
// that scale, each reaching what it must against what it is drawn on: text
// `TextContrastAt` the scale, the other months' days lighter than the
// month's but 3:1, marks 3:1. The palette's own colours are kept wherever
// they reach that.
struct CalendarColours {
    QColor base;          // the days' background
    QColor day;           // the month's weekdays
    QColor weekend;       // the month's weekends, in the red shade
    QColor other_day;     // the other months' weekdays
    QColor other_weekend; // and weekends
    QColor selection;     // the selected day's background
    QColor selected_text; // and digits
    QColor today_mark;    // the frame round today while another is selected
    QColor bar;           // the navigation bar's background
    QColor bar_text;      // and texts
};
CalendarColours CalendarColoursFor(const QPalette& palette, QPalette::ColorGroup group, qreal device_pixel_ratio);

// The group a widget is drawn with now: active while its window is.
QPalette::ColorGroup DrawnGroup(const QWidget& widget);

} // namespace qtui
