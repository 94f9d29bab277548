#pragma once

#include "ui/form.hpp"
#include "ui/qt/pick_filter.hpp"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <array>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QTableView;

namespace qtui {

// The program's only window, built from the shared form.
class MainWindow final : public QWidget {
public:
    MainWindow();

    // The frame and its question, which says what the window is for.
    [[nodiscard]] QGroupBox* QuestionFrame() const { return question_frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new palette (a theme switched while the program runs) may bring a
    // background the designed colours no longer read well on.
    void changeEvent(QEvent* event) override;

private:
    void ApplyTextColours();
    // Shows the line where the calendar's signal is a pick.
    void ShowLineIf(bool picked);
    // Shows the result line for the date now selected.
    void ShowLine();
    // The month buttons, the month menu and the year field turn the page;
    // the selection follows to the same day, or the new month's last.
    void SelectOnNewPage(int year, int month);

    QLabel* const link_;
    QLabel* const result_line_;
    QCalendarWidget* const calendar_;
    QGroupBox* const question_frame_;
    // The same, in the form's order.
    const std::array<QWidget*, form::kControls.size()> controls_;
    // The calendar's own day view, or null in a Qt that names it otherwise:
    // the calendar then works as Qt makes it, without the refinements here.
    QTableView* const day_grid_;
    // The colour Qt gives the weekends' days, before any tint.
    const QColor qt_weekend_colour_;
    // Says the focused day and the line once Qt has said the focus came.
    QTimer focus_announcement_;
    // Tells the calendar's picks from their echoes.
    PickFilter picks_;
};

} // namespace qtui
