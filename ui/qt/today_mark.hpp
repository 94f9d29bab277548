#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QCalendarWidget;
class QTableView;

namespace qtui {

// A frame round today's day while another day is selected, as Windows'
// calendar draws one, in the calendar's red at 3:1 on the days' background.
// It lies over the day view, lets the mouse through, and moves to the new
// day at midnight by itself.
class TodayMark final : public QWidget {
public:
    TodayMark(QCalendarWidget* calendar, QTableView* days, QColor qt_red);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Redraws at the next midnight, and again at the one after.
    void WaitForMidnight();

    const QCalendarWidget* const calendar_;
    const QTableView* const days_;
    const QColor qt_red_;
    QTimer midnight_;
};

} // namespace qtui
