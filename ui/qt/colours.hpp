#pragma once

#include "ui/form.hpp"

#include <QColor>

class QCalendarWidget;
class QWidget;

namespace qtui {

// Gives the widget's caption the designed colour, or a lighter tint of it
// where `background` is dark.
void ApplyTextColour(QWidget* widget, form::Rgb design, QColor background);

// Qt draws the weekends' days in a fixed pure red, whatever the palette,
// which is 4:1 on white: they get the shade of `qt_red` that reaches 4.5:1
// against the days' `background`, dark or light.
void ShadeWeekends(QCalendarWidget* calendar, QColor qt_red, QColor background);

} // namespace qtui
