#pragma once

class QCalendarWidget;
class QDate;
class QString;
class QTableView;

namespace qtui {

// How a screen reader hears a day: 2026年12月22日 星期二, and today as
// today: 2026年12月21日 星期一 今天.
QString SpokenDate(const QCalendarWidget& calendar, QDate day);

// For the process, once: the interfaces below, which take the place of Qt's
// for each calendar marked by MakeDayGridAccessible, and a filter that keeps
// Qt from telling screen readers that a day has the focus while it has not.
void InstallDayGridAccessibility();

// Screen readers meet the calendar's day grid as whole dates: each day cell
// is named by its date and weekday (2026年12月22日 星期二), and the weekday
// row Qt draws is a row of column headers named 星期一 … 星期日; the
// calendar is a group, which a screen reader names (by the calendar's
// accessible name) when the focus comes to a day. `grid` is the calendar's
// own day view.
void MakeDayGridAccessible(QCalendarWidget* calendar, QTableView* grid);

// After a pick: the focused day is described by `line`, and a screen reader
// speaks its date and then the line.
void AnnouncePick(QTableView* grid, const QString& line);

// The focus has just come to the grid: as after a pick, with `text`.
void AnnounceFocus(QTableView* grid, const QString& text);

} // namespace qtui
