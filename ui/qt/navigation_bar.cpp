#include "ui/qt/navigation_bar.hpp"

#include "ui/qt/colours.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

#include <optional>
#include <utility>

namespace qtui {
namespace {

// A button of the bar: Tab reaches it, a click leaves the focus where it
// was; Enter works it as Space does; the style's focus mark shows while it
// has the focus, whether or not the style draws one on a flat button. An
// arrow is the style's, and follows it when it changes. A menu is the
// button's before its name, which makes its accessible interface: the
// interface Qt's factories give depends on it.
class BarButton final : public QToolButton {
public:
    BarButton(const char* name, QWidget* parent, std::optional<QStyle::StandardPixmap> arrow, QMenu* menu = nullptr)
        : QToolButton(parent), arrow_(arrow) {
        if (menu != nullptr) {
            setMenu(menu);
            setPopupMode(QToolButton::InstantPopup);
        }
        setAccessibleName(QString::fromUtf8(name));
        setFocusPolicy(Qt::TabFocus);
        setAutoRaise(true);
        TakeArrow();
    }

protected:
    void changeEvent(QEvent* event) override {
        QToolButton::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            TakeArrow();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QToolButton::keyPressEvent(event);
            return;
        }
        if (menu() != nullptr) {
            showMenu();
        } else {
            click();
        }
    }

    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        if (hasFocus()) {
            QStylePainter painter(this);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
    }

private:
    void TakeArrow() {
        if (arrow_) {
            setIcon(style()->standardIcon(*arrow_, nullptr, this));
        }
    }

    const std::optional<QStyle::StandardPixmap> arrow_;
};

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Drops the control's accessible interface, so that a screen reader meets
// it next as a new object and reads it afresh.
void Retire(QWidget* control) {
    if (QAccessibleInterface* const old = QAccessible::queryAccessibleInterface(control)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

// Qt 6.4's bridge tells screen readers of a change to the focused
// control's description without the new text (Orca then speaks nothing;
// Qt 6.8's sends it, and Orca speaks it), but a focus that comes to a new
// object is presented in full: name, role and description. So the control
// is presented afresh, as a new object.
void PresentAfresh(QWidget* control) {
    if (!QAccessible::isActive()) {
        return;
    }
    Retire(control);
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
#endif

} // namespace

NavigationBar::NavigationBar(QWidget* calendar, QBoxLayout* layout, const QLocale& locale, int first_year,
                             int last_year)
    : QObject(calendar), previous_(new BarButton("上个月", calendar, QStyle::SP_ArrowLeft)),
      year_(new BarButton("年份", calendar, std::nullopt)), year_field_(new QSpinBox(calendar)),
      month_(new BarButton("月份", calendar, std::nullopt, new QMenu(calendar))),
      next_(new BarButton("下个月", calendar, QStyle::SP_ArrowRight)) {
    year_->setFont(Bold(calendar->font()));
    month_->setFont(Bold(calendar->font()));
    year_field_->setFont(Bold(calendar->font()));
    year_field_->setAccessibleName(QStringLiteral("年份"));
    year_field_->setRange(first_year, last_year);
    year_field_->hide();
    year_field_->installEventFilter(this);

    QMenu* const months = month_->menu();
    for (int month = 1; month <= 12; ++month) {
        months->addAction(locale.standaloneMonthName(month, QLocale::LongFormat))->setData(month);
    }
    // The menu opens on the month shown, as a list box would.
    connect(months, &QMenu::aboutToShow, this,
            [this, months] { months->setActiveAction(months->actions().value(month_shown_ - 1)); });
    connect(months, &QMenu::triggered, this, [this](QAction* action) { emit MonthChosen(action->data().toInt()); });

    connect(previous_, &QToolButton::clicked, this, [this] { emit MonthsTurned(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { emit MonthsTurned(1); });
    connect(year_, &QToolButton::clicked, this, &NavigationBar::OpenYearField);

    layout->addWidget(previous_);
    layout->addStretch();
    layout->addWidget(year_);
    layout->addWidget(year_field_);
    layout->addWidget(month_);
    layout->addStretch();
    layout->addWidget(next_);
}

void NavigationBar::ChainFocus(QWidget* before, QWidget* after) {
    QWidget* last = before;
    for (QWidget* control :
         {static_cast<QWidget*>(previous_), static_cast<QWidget*>(year_), static_cast<QWidget*>(year_field_),
          static_cast<QWidget*>(month_), static_cast<QWidget*>(next_), after}) {
        QWidget::setTabOrder(last, control);
        last = control;
    }
}

void NavigationBar::Show(QDate day, const QString& description) {
    year_shown_ = day.year();
    month_shown_ = day.month();
    year_->setText(QStringLiteral("%1年").arg(day.year()));
    month_->setText(month_->menu()->actions().value(day.month() - 1)->text());
    for (QWidget* control : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(year_),
                             static_cast<QWidget*>(month_), static_cast<QWidget*>(next_)}) {
        control->setAccessibleDescription(description);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (control->hasFocus()) {
            PresentAfresh(control);
        }
#endif
    }
}

void NavigationBar::Colour(const CalendarColours& active, const CalendarColours& inactive) {
    for (QToolButton* button : {previous_, year_, month_, next_}) {
        QPalette palette = button->palette();
        for (const auto& [group, colours] :
             {std::pair{QPalette::Active, &active}, std::pair{QPalette::Inactive, &inactive}}) {
            palette.setColor(group, QPalette::ButtonText, colours->bar_text);
            palette.setColor(group, QPalette::WindowText, colours->bar_text);
        }
        button->setPalette(palette);
    }
}

void NavigationBar::OpenYearField() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 a screen reader hears nothing of a change made to the
    // field while it is hidden: Orca 43 said the year and line of the last
    // time it was open. Met as a new object, it is read anew. (Qt 6.8 tells
    // it, and Orca 48 reads both.)
    if (QAccessible::isActive()) {
        Retire(year_field_);
    }
#endif
    year_field_->setValue(year_shown_);
    // Described as the button it stands in for.
    year_field_->setAccessibleDescription(year_->accessibleDescription());
    year_->hide();
    year_field_->show();
    year_field_->setFocus(Qt::OtherFocusReason);
    year_field_->selectAll();
    // A press anywhere else in the window closes it.
    qApp->installEventFilter(this);
}

void NavigationBar::CloseYearField(bool take_typed, bool to_days) {
    if (!year_field_->isVisible()) {
        return;
    }
    qApp->removeEventFilter(this);
    year_field_->interpretText();
    const int year = take_typed ? year_field_->value() : year_shown_;
    year_field_->hide();
    year_->show();
    emit YearEntered(year, to_days);
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == year_field_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                CloseYearField(key != Qt::Key_Escape, true);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Tab and Shift+Tab take the year on to where they go; the
            // field's own menu, or another window, leave it open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                CloseYearField(true, false);
            }
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* const widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == year_field_->window() && widget != year_field_ &&
            !year_field_->isAncestorOf(widget)) {
            CloseYearField(true, true);
            // The page the click was aimed at has gone: it picks no day.
            return true;
        }
    }
    return false;
}

} // namespace qtui
