#include "ui/qt/day_cells.hpp"

#include <QAbstractItemModel>
#include <QCalendarWidget>

namespace qtui {

QDate DateOfCell(const QCalendarWidget& calendar, const QAbstractItemModel& model, int row, int column) {
    // Which month a number belongs to follows from where it stands: the first
    // week shown can only reach back into the month before, the last two
    // only on into the next.
    const int day = model.index(row, column).data().toInt();
    QDate month(calendar.yearShown(), calendar.monthShown(), 1);
    constexpr int kMidMonth = 15;
    if (row == 1 && day >= kMidMonth) {
        month = month.addMonths(-1);
    } else if (row >= model.rowCount() - 2 && day < kMidMonth) {
        month = month.addMonths(1);
    }
    return {month.year(), month.month(), day};
}

QModelIndex CellOfDate(const QCalendarWidget& calendar, const QAbstractItemModel& model, QDate date) {
    for (int row = 1; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (DateOfCell(calendar, model, row, column) == date) {
                return model.index(row, column);
            }
        }
    }
    return {};
}

} // namespace qtui
