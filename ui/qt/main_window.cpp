#include "ui/qt/main_window.hpp"

#include "duedate/due_date.hpp"
#include "ui/form.hpp"
#include "ui/qt/colours.hpp"
#include "ui/qt/conversions.hpp"
#include "ui/qt/fonts.hpp"
#include "ui/qt/month_calendar.hpp"
#include "ui/qt/qt_translations.hpp"
#include "ui/qt/result_line.hpp"
#include "ui/qt/week_start.hpp"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTableView>

namespace qtui {
namespace {

template <typename Widget, typename... Arguments>
Widget* Build(const form::ControlSpec& design, QWidget* parent, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., parent);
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

MonthCalendar* BuildCalendar(const form::ControlSpec& design, QWidget* parent) {
    // Chinese month and weekday names whatever the system locale; the week
    // as the user's desktop starts it, not as Qt's Chinese does.
    auto* calendar = Build<MonthCalendar>(design, parent, WindowLocale(), SystemWeekStart(), ToQDate(form::kFirstDate),
                                          ToQDate(form::kLastDate), FontFor(*design.font));
    // The days hold the keyboard focus, so they carry the calendar's name too.
    calendar->Days()->setAccessibleName(ToQString(design.accessible_name));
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

QString LineFor(QDate picked) {
    return QString::fromStdString(
        duedate::BuildResultText(ToYearMonthDay(picked), ToYearMonthDay(QDate::currentDate())));
}

} // namespace

MainWindow::MainWindow()
    : link_(BuildLink(form::kLink, this)), result_line_(BuildResultLine(form::kResultLine, this)),
      calendar_(BuildCalendar(form::kCalendar, this)), question_frame_(BuildQuestionFrame(form::kQuestionFrame, this)),
      controls_({link_, result_line_, calendar_, question_frame_}) {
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
    // Screen readers do not speak a label's changes: the picked day is
    // described by the line, and says it.
    calendar_->SetDescriber(LineFor, result_line_->text());
    connect(calendar_, &MonthCalendar::picked, this, [this](QDate picked) { result_line_->setText(LineFor(picked)); });
    // Tab goes from the days to the line, then along the calendar's bar and
    // back to the days.
    calendar_->ChainFocus(result_line_);
    // The calendar has the focus at start.
    calendar_->setFocus();
}

void MainWindow::ApplyTextColours() {
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        if (const auto& colour = form::kControls[i]->text_colour) {
            ApplyTextColour(controls_[i], *colour, palette());
        }
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        ApplyTextColours();
    }
    QWidget::changeEvent(event);
}

} // namespace qtui
