#pragma once

#include <QByteArray>
#include <QDate>

// The result line in UTF-8, worked out with QDate's calendar, independently
// of the program's own arithmetic.

inline QByteArray ExpectedDueDate(QDate picked) {
    const QDate due = picked.addDays(7).addMonths(9); // addMonths clamps to the month's end
    return QByteArray::number(due.year()) + '-' + QByteArray::number(due.month()) + '-' + QByteArray::number(due.day());
}

inline QByteArray ExpectedLine(const QByteArray& due_date, QDate picked, QDate today) {
    return "预产期为： " + due_date + "       现在是第" + QByteArray::number(picked.daysTo(today) / 7) + "周";
}

inline QByteArray ExpectedLine(QDate picked, QDate today) {
    return ExpectedLine(ExpectedDueDate(picked), picked, today);
}
