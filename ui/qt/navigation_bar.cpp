#include "ui/qt/navigation_bar.hpp"

#include <QAccessible>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

#include <utility>

namespace qtui {
namespace {

// Qt's names for the calendar's own controls.
constexpr char kPreviousMonth[] = "qt_calendar_prevmonth";
constexpr char kYearButton[] = "qt_calendar_yearbutton";
constexpr char kMonthButton[] = "qt_calendar_monthbutton";
constexpr char kNextMonth[] = "qt_calendar_nextmonth";
constexpr char kYearField[] = "qt_calendar_yearedit";

// The controls in Tab order, which is the order they are drawn in, with
// their names; the year field stands in for the year button while it is open.
const std::pair<const char*, const char*> kControls[] = {
    {kPreviousMonth, "上个月"},
    {kYearButton, "年份"},
    {kMonthButton, "月份"},
    {kNextMonth, "下个月"},
};

// Chinese dates put the year first, and mark it: 2026年 十二月. Qt lays the
// month out first and writes the bare year on its button whenever the page
// or the year field changes; the two buttons change places, and the mark is
// written after Qt. The year field opens where the year button is.
void PutYearFirst(QCalendarWidget* calendar, QSpinBox* field) {
    auto* const year = calendar->findChild<QToolButton*>(QString::fromLatin1(kYearButton));
    auto* const month = calendar->findChild<QToolButton*>(QString::fromLatin1(kMonthButton));
    if (year == nullptr || month == nullptr || field == nullptr) {
        return;
    }
    const auto mark = [calendar, year] {
        year->setText(QString::number(calendar->yearShown()) + QStringLiteral("年"));
    };
    mark();
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, year, mark);
    QObject::connect(field, &QSpinBox::editingFinished, year, mark);
    auto* const bar = qobject_cast<QBoxLayout*>(year->parentWidget()->layout());
    if (bar == nullptr) {
        return;
    }
    const int month_at = bar->indexOf(month);
    const int year_at = bar->indexOf(year);
    if (month_at < 0 || year_at <= month_at) {
        return;
    }
    bar->removeWidget(year);
    bar->insertWidget(month_at, year);
    bar->removeWidget(month);
    bar->insertWidget(year_at, month);
}

// Enter on a button does what Space does: turns the page, or opens the
// month menu.
class EnterClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const button = qobject_cast<QToolButton*>(watched);
        if (button == nullptr || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        if (button->menu() != nullptr) {
            button->showMenu();
        } else {
            button->click();
        }
        return true;
    }
};

// The month arrows paint themselves without the focus mark, as buttons that
// never had the focus: this draws the style's mark over one while it has it.
class FocusMark final : public QWidget {
public:
    explicit FocusMark(QToolButton* button) : QWidget(button) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            setGeometry(parentWidget()->rect());
            setVisible(event->type() == QEvent::FocusIn);
        }
        return false;
    }
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(parentWidget());
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = parentWidget()->palette().color(parentWidget()->backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

// The year field closes on Enter or Escape and would hand the focus on to
// the next control in the chain; it goes to the days instead, which a
// screen reader then presents: the day picked in that year, and its line.
class YearFieldFocusesDays final : public QObject {
public:
    YearFieldFocusesDays(QSpinBox* field, QWidget* days) : QObject(field), days_(days) {
        field->installEventFilter(this);
        // After the calendar's own handler, which hides the field.
        connect(field, &QSpinBox::editingFinished, this, [this] {
            if (closed_by_key_) {
                closed_by_key_ = false;
                days_->setFocus(Qt::OtherFocusReason);
            }
        });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            closed_by_key_ = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        }
        return false;
    }

private:
    QWidget* const days_;
    bool closed_by_key_ = false;
};

// Drops the object's accessible interface, so that a screen reader meets it
// next as a new object and reads it afresh.
void Retire(QObject* object) {
    if (QAccessibleInterface* const old = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

// The calendar gives the year field its year and this program its
// description while it is hidden. Orca 48 keeps what it read of the field
// the last time it was open and would say that year and line: so each time
// it opens, the field is met as a new object.
class FreshWhenShown final : public QObject {
public:
    explicit FreshWhenShown(QWidget* control) : QObject(control) { control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            Retire(watched);
        }
        return false;
    }
};

// A screen reader hears of a change to the focused control's description
// from Qt 6.4 without the new text (Orca then speaks nothing), but presents a
// focus that comes to a new object in full: name, role and description. So
// the control is presented afresh, as a new object, where the focus is.
void PresentAfresh(QWidget* control) {
    if (!QAccessible::isActive()) {
        return;
    }
    Retire(control);
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace

void MakeNavigationBarReachable(QCalendarWidget* calendar, QWidget* days, QWidget* before) {
    auto* const year_field = calendar->findChild<QSpinBox*>(QString::fromLatin1(kYearField));
    PutYearFirst(calendar, year_field);
    auto* const enter_clicks = new EnterClicks(calendar);
    QWidget* previous = before;
    for (const auto& [object_name, name] : kControls) {
        auto* const button = calendar->findChild<QToolButton*>(QString::fromLatin1(object_name));
        if (button == nullptr) {
            continue;
        }
        button->setAccessibleName(QString::fromUtf8(name));
        // Tab only: a click keeps the focus on the days.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(enter_clicks);
        if (button->objectName().endsWith(QStringLiteral("month"))) {
            new FocusMark(button);
        }
        QWidget::setTabOrder(previous, button);
        previous = button;
        // The month menu opens on the month shown, as a list box would; a
        // month chosen gives the focus to the days, as the year field does.
        if (QMenu* const menu = button->menu()) {
            QObject::connect(menu, &QMenu::aboutToShow, menu, [calendar, menu] {
                menu->setActiveAction(menu->actions().value(calendar->monthShown() - 1));
            });
            QObject::connect(menu, &QMenu::triggered, days, [days] { days->setFocus(Qt::OtherFocusReason); });
        }
    }
    if (year_field != nullptr) {
        year_field->setAccessibleName(QStringLiteral("年份"));
        new YearFieldFocusesDays(year_field, days);
        new FreshWhenShown(year_field);
        // Open in the year button's place, which it hides, it takes that
        // place in the Tab order too: from 上个月, on to 月份.
        if (auto* const year = calendar->findChild<QToolButton*>(QString::fromLatin1(kYearButton))) {
            QWidget::setTabOrder(year, year_field);
        }
    }
}

void DescribeNavigationBar(QCalendarWidget* calendar, const QString& text) {
    for (const auto& [object_name, name] : kControls) {
        if (auto* const button = calendar->findChild<QToolButton*>(QString::fromLatin1(object_name))) {
            button->setAccessibleDescription(text);
            if (button->hasFocus()) {
                PresentAfresh(button);
            }
        }
    }
    if (auto* const year = calendar->findChild<QSpinBox*>(QString::fromLatin1(kYearField))) {
        year->setAccessibleDescription(text);
    }
}

} // namespace qtui
