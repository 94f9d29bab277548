#pragma once

class QCalendarWidget;
class QString;
class QWidget;

namespace qtui {

// The calendar's own controls above the days (previous month, the year, the
// month menu, next month), the year first as Chinese dates have it, in the
// keyboard's reach: Tab goes from `before` to each in turn, each named in
// Chinese for screen readers, and Enter works on them as Space does. Clicks
// leave the focus where it was; a month chosen from the menu, and the year
// field closed from the keyboard, give it to `days`.
void MakeNavigationBarReachable(QCalendarWidget* calendar, QWidget* days, QWidget* before);

// A pick made while one of those controls has the focus (Space on 下个月)
// is told by the control: each describes itself by the picked day and its
// line, `text`, and a screen reader is given the focused one again, with its
// new description, where the focus stays.
void DescribeNavigationBar(QCalendarWidget* calendar, const QString& text);

} // namespace qtui
