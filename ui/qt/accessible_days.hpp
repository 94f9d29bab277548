#pragma once

class QTableView;

namespace qtui {

// For the process, once: how screen readers meet the calendar. The calendar
// is a group, which a screen reader names (by the frame's question) when
// the focus comes to a day; its days a table of 42 cells, each named by its
// whole date, under a row of column headers named by their weekdays.
//
// Qt's own accessible table does not serve here: Orca reads every cell of
// a table's row when the focus comes to another row, seven dates for one
// pick, and the focused day's description (its line) not at all. So the
// days are a table without Qt's table interface, whose cells a screen
// reader presents one at a time, name and description.
void InstallCalendarAccessibility();

// After a pick: the days are met by screen readers as new objects, which
// they read anew, and the current day is presented as focused, whole even
// where the focus was on the same cell before (a pick of the day selected,
// a page turned to a month whose day stands in the same cell). Presented
// only while the view has the focus: a pick made on the bar is told by the
// bar.
void PresentCurrentDay(QTableView* days);

} // namespace qtui
