#pragma once

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QWidget>

#include <functional>

class QTableView;

namespace qtui {

class DayModel;
class DayView;
class NavigationBar;

// A month calendar: the navigation bar over the page's six weeks. Every way
// of moving (a click, the keys, typed digits, the bar's buttons, month menu
// and year field) selects a day, and the page follows the selection; a page
// turned takes the selection to the same day of the new month, or its last.
// Each pick is said once, by picked(), after the selected day has been
// described and presented to screen readers.
class MonthCalendar final : public QWidget {
    Q_OBJECT

public:
    MonthCalendar(const QLocale& locale, Qt::DayOfWeek first_day, QDate first, QDate last, const QFont& font,
                  QWidget* parent);

    [[nodiscard]] QDate selectedDate() const;
    [[nodiscard]] int yearShown() const;
    [[nodiscard]] int monthShown() const;
    [[nodiscard]] QDate minimumDate() const;
    [[nodiscard]] QDate maximumDate() const;
    // Selects `date`, held to the range, as a pick where it moves the
    // selection.
    void setSelectedDate(QDate date);
    // Turns to the page, as the bar does.
    void setCurrentPage(int year, int month);

    // What describes a picked day to screen readers: its line; and the
    // selected day's description until the first pick.
    void SetDescriber(std::function<QString(QDate)> describe, const QString& before_a_pick);

    [[nodiscard]] QTableView* Days() const;

    // Tab's way: from the days to `line`, then along the bar and back.
    void ChainFocus(QWidget* line);

signals:
    void picked(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A pick: `date`, where it is in the range, and not the day selected
    // unless `again`.
    void Select(QDate date, bool again);
    void TurnTo(int year, int month);
    // Shows `date`'s page, with `date` selected and described by `line`.
    void Describe(QDate date, const QString& line);
    void ApplyColours();

    const QLocale locale_;
    DayModel* const model_;
    DayView* const days_;
    NavigationBar* const bar_;
    std::function<QString(QDate)> describe_;
};

} // namespace qtui
