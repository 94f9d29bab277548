#include "ui/qt/today_mark.hpp"

#include "ui/qt/colours.hpp"
#include "ui/qt/day_cells.hpp"

#include <QCalendarWidget>
#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QTableView>

namespace qtui {

TodayMark::TodayMark(QCalendarWidget* calendar, QTableView* days, QColor qt_red)
    : QWidget(days->viewport()), calendar_(calendar), days_(days), qt_red_(qt_red) {
    setObjectName(QStringLiteral("today_mark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(days->viewport()->rect());
    days->viewport()->installEventFilter(this);
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, [this] {
        update();
        WaitForMidnight();
    });
    WaitForMidnight();
}

void TodayMark::WaitForMidnight() {
    // A timer keeps to the monotonic clock, which a suspend or a change of
    // the wall clock leaves behind: a late one is caught up when the window
    // is activated again, an early one only sets the next.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 left = now.msecsTo(now.date().addDays(1).startOfDay());
    constexpr qint64 kAfterMidnight = 100;
    midnight_.start(static_cast<int>(left + kAfterMidnight));
}

bool TodayMark::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        setGeometry(days_->viewport()->rect());
    }
    return false;
}

bool TodayMark::event(QEvent* event) {
    // Qt tells the window of its activation by ActivationChange, and the
    // widgets in it by WindowActivate. The day view repaints itself then, and
    // with it the mark over it.
    if (event->type() == QEvent::WindowActivate) {
        WaitForMidnight();
    }
    return QWidget::event(event);
}

void TodayMark::paintEvent(QPaintEvent* /*event*/) {
    const QDate today = QDate::currentDate();
    // The selection itself marks the day it is on.
    if (calendar_->selectedDate() == today) {
        return;
    }
    const QModelIndex cell = CellOfDate(*calendar_, *days_->model(), today);
    if (!cell.isValid()) {
        return;
    }
    QPainter painter(this);
    // The days' background in the group now drawn: active or inactive.
    painter.setPen(TodayMarkColour(qt_red_, days_->palette().color(QPalette::Base)));
    painter.drawRect(days_->visualRect(cell).adjusted(0, 0, -1, -1));
}

} // namespace qtui
