/*
 * Turns the bar's and the day view's signals into one selected day, which the model holds together
 * with the page shown. A turned page first becomes a day in TurnTo(); that day, like a click, goes
 * through Select(), which drops days out of range, asks the describer for a line, updates bar and
 * model through Describe(), and emits picked() last.
 */
#include "ui/qt/month_calendar.hpp"

#include "ui/qt/colours.hpp"
#include "ui/qt/day_model.hpp"
#include "ui/qt/day_view.hpp"
#include "ui/qt/navigation_bar.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qtui {

MonthCalendar::MonthCalendar(const QLocale& locale, Qt::DayOfWeek first_day, QDate first, QDate last, const QFont& font,
                             QWidget* parent)
    : QWidget(parent), locale_(locale), model_([&] {
          // The days and the bar measure their texts as they are made: in
          // the default face they would load it, and a fallback for its
          // missing Chinese, for nothing.
          setFont(font);
          return new DayModel(locale, first_day, first, last, this);
      }()),
      days_(new DayView(model_, font.pixelSize(), this)), bar_([this, first, last] {
          // The bar puts its controls into this row as it is made, so the layouts must exist
          // first; the days join the column below it later.
          auto* const column = new QVBoxLayout(this);
          column->setContentsMargins(0, 0, 0, 0);
          column->setSpacing(0);
          auto* const row = new QHBoxLayout;
          row->setContentsMargins(0, 0, 0, 0);
          row->setSpacing(0);
          column->addLayout(row);
          return new NavigationBar(this, row, locale_, first.year(), last.year());
      }()) {
    layout()->addWidget(days_);
    setFocusProxy(days_);
    connect(days_, &DayView::Chosen, this, &MonthCalendar::Select);
    connect(bar_, &NavigationBar::MonthsTurned, this, [this](int months) {
        // Counted from the 1st, which every month has: December 2026 plus 1 gives January 2027.
        const QDate page = QDate(yearShown(), monthShown(), 1).addMonths(months);
        TurnTo(page.year(), page.month());
    });
    connect(bar_, &NavigationBar::MonthChosen, this, [this](int month) {
        TurnTo(yearShown(), month);
        days_->setFocus(Qt::OtherFocusReason);
    });
    connect(bar_, &NavigationBar::YearEntered, this, [this](int year, bool to_days) {
        TurnTo(year, monthShown());
        // After Tab the focus stays where Tab took it.
        if (to_days) {
            days_->setFocus(Qt::OtherFocusReason);
        }
    });
    ApplyColours();
    // Goes round Select(), so the first day is selected without a picked().
    Describe(first, QString());
}

QDate MonthCalendar::selectedDate() const {
    return model_->Selected();
}

int MonthCalendar::yearShown() const {
    return model_->Year();
}

int MonthCalendar::monthShown() const {
    return model_->Month();
}

QDate MonthCalendar::minimumDate() const {
    return model_->First();
}

QDate MonthCalendar::maximumDate() const {
    return model_->Last();
}

QTableView* MonthCalendar::Days() const {
    return days_;
}

void MonthCalendar::SetDescriber(std::function<QString(QDate)> describe, const QString& before_a_pick) {
    describe_ = std::move(describe);
    Describe(selectedDate(), before_a_pick);
}

void MonthCalendar::Describe(QDate date, const QString& line) {
    bar_->Show(date, SpokenDate(locale_, date) + QLatin1Char(' ') + line);
    model_->Show(date, line);
}

void MonthCalendar::ChainFocus(QWidget* line) {
    QWidget::setTabOrder(days_, line);
    bar_->ChainFocus(line, days_);
}

void MonthCalendar::setSelectedDate(QDate date) {
    Select(std::clamp(date, minimumDate(), maximumDate()), false);
}

void MonthCalendar::setCurrentPage(int year, int month) {
    TurnTo(year, month);
}

void MonthCalendar::TurnTo(int year, int month) {
    const QDate first(year, month, 1);
    // From 31 January 2026 to February: min(31, 28) gives the 28th. A day beyond the range is then
    // held to its nearest end, which may be the day already selected, and then nothing is picked.
    const QDate day(year, month, std::min(selectedDate().day(), first.daysInMonth()));
    Select(std::clamp(day, minimumDate(), maximumDate()), false);
}

void MonthCalendar::Select(QDate date, bool again) {
    if (!model_->InRange(date) || (date == selectedDate() && !again)) {
        return;
    }
    // Without a describer the line stays empty, since calling an empty std::function throws. The
    // model is updated before the signal, so a slot that reads selectedDate() gets the new day.
    Describe(date, describe_ ? describe_(date) : QString());
    emit picked(date);
}

void MonthCalendar::ApplyColours() {
    // Both groups are set at once, so the buttons need no new colours when the window gains or
    // loses activation.
    bar_->Colour(CalendarColoursFor(palette(), QPalette::Active, devicePixelRatioF()),
                 CalendarColoursFor(palette(), QPalette::Inactive, devicePixelRatioF()));
}

void MonthCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        ApplyColours();
    }
    QWidget::changeEvent(event);
}

void MonthCalendar::paintEvent(QPaintEvent* /*event*/) {
    // The bar's background, behind its buttons.
    QPainter painter(this);
    // The strip ends where the days begin, so it follows the height of the bar's row.
    painter.fillRect(QRect(0, 0, width(), days_->y()),
                     CalendarColoursFor(palette(), DrawnGroup(*this), devicePixelRatioF()).bar);
}

} // namespace qtui
