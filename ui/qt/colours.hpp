#pragma once

#include "ui/form.hpp"

#include <QColor>
#include <QPalette>

class QCalendarWidget;
class QWidget;

namespace qtui {

// Gives the widget's caption the designed colour where it reaches 4.5:1 on
// the window's background, else the least shade of it that does, in each
// palette group the window is drawn with: active, and inactive.
void ApplyTextColour(QWidget* widget, form::Rgb design, const QPalette& window_palette);

// Qt draws the weekends' days in a fixed pure red, whatever the palette,
// which is 4:1 on white: they get the least shade of `qt_red` that reaches
// 4.5:1 against the days' background in every drawn group, dark or light.
void ShadeWeekends(QCalendarWidget* calendar, QColor qt_red, const QPalette& days_palette);

// Today's mark: `qt_red`, or the least shade of it that reaches 3:1 against
// `background`, as marks that tell a state must.
QColor TodayMarkColour(QColor qt_red, QColor background);

} // namespace qtui
