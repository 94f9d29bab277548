#include "ui/qt/main_window.hpp"

#include "duedate/due_date.hpp"
#include "ui/form.hpp"
#include "ui/qt/accessible_day_grid.hpp"
#include "ui/qt/colours.hpp"
#include "ui/qt/conversions.hpp"
#include "ui/qt/day_grid_fitter.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/navigation_bar.hpp"
#include "ui/qt/qt_translations.hpp"
#include "ui/qt/result_line.hpp"
#include "ui/qt/today_mark.hpp"
#include "ui/qt/week_start.hpp"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace qtui {
namespace {

template <typename Widget> Widget* Build(const form::ControlSpec& design, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(ToQString(design.name));
    widget->setGeometry(design.rect.left, design.rect.top, design.rect.width, design.rect.height);
    if (!design.accessible_name.empty()) {
        widget->setAccessibleName(ToQString(design.accessible_name));
    }
    if (design.font) {
        widget->setFont(FontFor(*design.font));
    }
    return widget;
}

QLabel* BuildResultLine(const form::ControlSpec& design, QWidget* parent) {
    auto* label = Build<ResultLine>(design, parent);
    label->setText(ToQString(design.caption));
    return label;
}

QLabel* BuildLink(const form::ControlSpec& design, QWidget* parent) {
    auto* link = Build<QLabel>(design, parent);
    // The design gives it no address: it shows its caption and opens nothing.
    link->setTextFormat(Qt::PlainText);
    link->setText(ToQString(design.caption));
    return link;
}

QTableView* DayGrid(const QCalendarWidget* calendar) {
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

QCalendarWidget* BuildCalendar(const form::ControlSpec& design, QWidget* parent) {
    auto* calendar = Build<QCalendarWidget>(design, parent);
    // Chinese month and weekday names whatever the system locale.
    calendar->setLocale(WindowLocale());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The week as the user's desktop starts it, not as Qt's Chinese does.
    calendar->setFirstDayOfWeek(SystemWeekStart());
    // Qt's own range would reach back to 4714 BC.
    calendar->setDateRange(ToQDate(form::kFirstDate), ToQDate(form::kLastDate));
    calendar->setSelectedDate(QDate::currentDate());
    return calendar;
}

QGroupBox* BuildQuestionFrame(const form::ControlSpec& design, QWidget* parent) {
    auto* frame = Build<QGroupBox>(design, parent);
    frame->setTitle(ToQString(design.caption));
    // It frames the calendar by position only: keep it beneath and out of the
    // way of the calendar's clicks.
    frame->lower();
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

} // namespace

MainWindow::MainWindow()
    : link_(BuildLink(form::kLink, this)), result_line_(BuildResultLine(form::kResultLine, this)),
      calendar_(BuildCalendar(form::kCalendar, this)), question_frame_(BuildQuestionFrame(form::kQuestionFrame, this)),
      controls_({link_, result_line_, calendar_, question_frame_}), day_grid_(DayGrid(calendar_)),
      qt_weekend_colour_(calendar_->weekdayTextFormat(Qt::Sunday).foreground().color()) {
    setObjectName(ToQString(form::kMainWindow.name));
    setWindowTitle(ToQString(form::kMainWindow.title));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/heart-16.png"));
    icon.addFile(QStringLiteral(":/icons/heart-24.png"));
    setWindowIcon(icon);
    // The layout is absolute: the window keeps the designed size.
    setFixedSize(form::kMainWindow.client_width, form::kMainWindow.client_height);
    move(form::kMainWindow.left, form::kMainWindow.top);
    ApplyTextColours();

    // selectionChanged() covers the keyboard and clicks on a new day;
    // clicked() a click on the day already selected, activated() Enter.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        picks_.Moved();
        ShowLine();
    });
    connect(calendar_, &QCalendarWidget::clicked, this, [this] { ShowLineIf(picks_.Picked()); });
    connect(calendar_, &QCalendarWidget::activated, this, [this] { ShowLineIf(picks_.Picked()); });
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &MainWindow::SelectOnNewPage);
    if (day_grid_ != nullptr) {
        // The day grid holds the keyboard focus, so it carries the
        // calendar's name too.
        day_grid_->setAccessibleName(ToQString(form::kCalendar.accessible_name));
        // Tab leaves the calendar for the result line.
        day_grid_->setTabKeyNavigation(false);
        MakeDayGridAccessible(calendar_, day_grid_);
        FitDayGrid(calendar_, day_grid_, form::kCalendar.font->pixel_height);
        new TodayMark(calendar_, day_grid_, qt_weekend_colour_);
        day_grid_->installEventFilter(this);
        day_grid_->viewport()->installEventFilter(this);
        focus_announcement_.setSingleShot(true);
        focus_announcement_.setInterval(0);
        connect(&focus_announcement_, &QTimer::timeout, this,
                [this] { AnnounceFocus(day_grid_, result_line_->text()); });
        // Tab goes from the days to the line, then along the calendar's own
        // controls and back to the days.
        QWidget::setTabOrder(day_grid_, result_line_);
        MakeNavigationBarReachable(calendar_, day_grid_, result_line_);
    }
    // The calendar has the focus at start.
    calendar_->setFocus();
}

void MainWindow::SelectOnNewPage(int year, int month) {
    // The month buttons, the month menu and the year field turn the page and
    // move the keyboard's cursor, but not the selection. The selection
    // follows, as in Windows' calendar, so that the day a screen reader
    // announces on the new page is the day the line is for.
    const QDate selected = calendar_->selectedDate();
    if (selected.year() == year && selected.month() == month) {
        return;
    }
    const QDate first(year, month, 1);
    const QDate day = first.addDays(std::min(selected.day(), first.daysInMonth()) - 1);
    // The day view's own signal selects as a click does, and moves with it
    // the date that digits typed on the days edit; setSelectedDate() would
    // leave that behind, and a typed year would go to the old page's day.
    if (day_grid_ == nullptr ||
        !QMetaObject::invokeMethod(day_grid_, "changeDate", Q_ARG(QDate, day), Q_ARG(bool, true))) {
        calendar_->setSelectedDate(day);
    }
}

void MainWindow::ShowLineIf(bool picked) {
    if (picked) {
        ShowLine();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Each key and click on the grid is a new user action.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick) {
        picks_.NewInput();
    }
    // The rest is the grid's, not its viewport's.
    if (qobject_cast<QTableView*>(watched) == nullptr) {
        return false;
    }
    // Space on a day picks it, as Enter does; Qt's calendar ignores it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        ShowLineIf(picks_.Picked());
        return true;
    }
    // The focus has come to the day grid (at start, back from the result line
    // or another window): once Qt has said so, the day and the line follow.
    // A click brings it with a pick, which says them anyway.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        focus_announcement_.start();
    }
    return false;
}

void MainWindow::ApplyTextColours() {
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        if (const auto& colour = form::kControls[i]->text_colour) {
            ApplyTextColour(controls_[i], *colour, palette());
        }
    }
    // The calendar's palette is the window's, and not yet updated when the
    // window hears of a change.
    ShadeWeekends(calendar_, qt_weekend_colour_, palette());
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        ApplyTextColours();
    }
    QWidget::changeEvent(event);
}

void MainWindow::ShowLine() {
    const QDate picked = calendar_->selectedDate();
    const QDate today = QDate::currentDate();
    const QString line =
        QString::fromStdString(duedate::BuildResultText(ToYearMonthDay(picked), ToYearMonthDay(today)));
    result_line_->setText(line);
    DescribeNavigationBar(calendar_, SpokenDate(*calendar_, picked) + QLatin1Char(' ') + line);
    // Screen readers do not speak a label's changes: the focused day says it.
    if (day_grid_ != nullptr) {
        AnnouncePick(day_grid_, line);
    }
}

} // namespace qtui
