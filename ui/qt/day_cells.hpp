#pragma once

#include <QDate>
#include <QModelIndex>

class QAbstractItemModel;
class QCalendarWidget;

namespace qtui {

// The date a cell of the calendar's day view stands for. The view's model
// has the weekday names in its first row and a week in each row after it;
// it tells only each day's number.
QDate DateOfCell(const QCalendarWidget& calendar, const QAbstractItemModel& model, int row, int column);

// The cell that shows `date` on the page now shown; invalid where the page
// does not show it.
QModelIndex CellOfDate(const QCalendarWidget& calendar, const QAbstractItemModel& model, QDate date);

} // namespace qtui
