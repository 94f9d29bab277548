#pragma once

#include "ui/form.hpp"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;

namespace qtui {

class MonthCalendar;

// The program's only window, built from the shared form.
class MainWindow final : public QWidget {
public:
    MainWindow();

    // The frame and its question, which says what the window is for.
    [[nodiscard]] QGroupBox* QuestionFrame() const { return question_frame_; }

protected:
    // A new palette (a theme switched while the program runs) may bring a
    // background the designed colours no longer read well on.
    void changeEvent(QEvent* event) override;

private:
    void ApplyTextColours();

    QLabel* const link_;
    QLabel* const result_line_;
    MonthCalendar* const calendar_;
    QGroupBox* const question_frame_;
    // The same, in the form's order.
    const std::array<QWidget*, form::kControls.size()> controls_;
};

} // namespace qtui
