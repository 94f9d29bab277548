#include "ui/qt/day_view.hpp"

#include "ui/qt/accessible_days.hpp"
#include "ui/qt/day_delegate.hpp"
#include "ui/qt/day_model.hpp"
#include "ui/qt/weekday_header.hpp"

#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qtui {
namespace {

// Digits typed further apart start a new day.
constexpr qint64 kTypingPause = 1000;

} // namespace

DayView::DayView(DayModel* model, int design_pixel_size, QWidget* parent)
    : QTableView(parent), model_(model), design_pixel_size_(design_pixel_size) {
    // The header before the model: Qt's own would size its sections for
    // nothing.
    setHorizontalHeader(new WeekdayHeader(model, this));
    setModel(model);
    setItemDelegate(new DayDelegate(model, this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the days for the next control.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(model, &QAbstractItemModel::modelReset, this, &DayView::ShowSelected);
    focus_came_.setSingleShot(true);
    focus_came_.setInterval(0);
    connect(&focus_came_, &QTimer::timeout, this, [this] { model_->Show(model_->Selected(), model_->Description()); });
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, [this] {
        // Today's name and frame move to the new day.
        emit model_->dataChanged(model_->index(0, 0), model_->index(DayModel::kWeeks - 1, DayModel::kDays - 1));
        viewport()->update();
        WaitForMidnight();
    });
    WaitForMidnight();
}

void DayView::ShowSelected() {
    const QModelIndex selected = model_->IndexOf(model_->Selected());
    if (selected.isValid()) {
        setCurrentIndex(selected);
    }
}

void DayView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt's table view tells screen readers that its current cell has the
    // focus whenever it moves, even while the focus is elsewhere (on a month
    // arrow that turned the page), and they take it at its word; and it
    // presents a cell whose object was there before as nothing new. The day
    // is presented here instead.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    PresentCurrentDay(this);
}

QDate DayView::TypedDay(QChar digit) {
    if (!typing_.isValid() || typing_.elapsed() > kTypingPause) {
        typed_.clear();
    }
    typing_.start();
    const QDate first(model_->Year(), model_->Month(), 1);
    const int day = (typed_ + digit).toInt();
    if (day < 1 || day > first.daysInMonth()) {
        return {};
    }
    typed_ += digit;
    return first.addDays(day - 1);
}

void DayView::keyPressEvent(QKeyEvent* event) {
    const bool digit = event->text().size() == 1 && event->text()[0].isDigit() &&
                       !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Any other key ends a day being typed.
    if (!digit) {
        typed_.clear();
    }
    const QDate selected = model_->Selected();
    const bool by_year = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier);
    QDate chosen;
    bool again = false;
    switch (event->key()) {
    case Qt::Key_Left:
        chosen = selected.addDays(-1);
        break;
    case Qt::Key_Right:
        chosen = selected.addDays(1);
        break;
    case Qt::Key_Up:
        chosen = selected.addDays(-DayModel::kDays);
        break;
    case Qt::Key_Down:
        chosen = selected.addDays(DayModel::kDays);
        break;
    case Qt::Key_PageUp:
        chosen = by_year ? selected.addYears(-1) : selected.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        chosen = by_year ? selected.addYears(1) : selected.addMonths(1);
        break;
    case Qt::Key_Home:
        chosen = QDate(selected.year(), selected.month(), 1);
        break;
    case Qt::Key_End:
        chosen = QDate(selected.year(), selected.month(), selected.daysInMonth());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        chosen = selected;
        again = true;
        break;
    default:
        if (digit) {
            chosen = TypedDay(event->text()[0]);
            if (!chosen.isValid()) {
                // A day the month lacks: typed, and ignored.
                event->accept();
                return;
            }
            break;
        }
        // Tab and the rest go on to the window.
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    event->accept();
    if (model_->InRange(chosen)) {
        emit Chosen(chosen, again);
    }
}

void DayView::mousePressEvent(QMouseEvent* event) {
    typed_.clear();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid() && model_->flags(cell).testFlag(Qt::ItemIsEnabled)) {
        emit Chosen(model_->DateAt(cell), true);
    }
}

void DayView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Each click of a double-click is a pick.
    mousePressEvent(event);
}

void DayView::mouseMoveEvent(QMouseEvent* /*event*/) {
    // Dragging selects nothing.
}

void DayView::mouseReleaseEvent(QMouseEvent* /*event*/) {}

void DayView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The focus has come to the days (at start, back from the line or
    // another window): once Qt has said so, the day and its line follow,
    // as a new object a screen reader presents whole. A click brings it
    // with a pick, which presents them anyway.
    if (event->reason() != Qt::MouseFocusReason) {
        focus_came_.start();
    }
}

void DayView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    Fit();
}

void DayView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    Fit();
}

void DayView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Fit();
    }
}

void DayView::Fit() {
    // Sized by the calendar's layout once shown: a font tried for each
    // smaller size before then would be loaded for nothing.
    if (!isVisible()) {
        return;
    }
    // The weekday row and six weeks share the height; each day's number
    // needs its line's height and two digits with a pixel either side. The
    // design's size, made smaller only as far as that needs.
    constexpr int kSmallestPixelSize = 8;
    constexpr int kBands = DayModel::kWeeks + 1;
    const QSize space = size();
    QFont fitted = font();
    for (int pixel_size = design_pixel_size_; pixel_size >= kSmallestPixelSize; --pixel_size) {
        fitted.setPixelSize(pixel_size);
        const QFontMetrics metrics(fitted);
        const int cell_width = metrics.horizontalAdvance(QStringLiteral("30")) + 2;
        if (metrics.height() * kBands <= space.height() && cell_width * DayModel::kDays <= space.width()) {
            break;
        }
    }
    if (font() != fitted) {
        setFont(fitted);
    }
    horizontalHeader()->setFont(fitted);
    horizontalHeader()->setFixedHeight(space.height() / kBands);
}

void DayView::WaitForMidnight() {
    // A timer keeps to the monotonic clock, which a suspend or a change of
    // the wall clock leaves behind: a late one is caught up when the window
    // is activated again, an early one only sets the next.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 left = now.msecsTo(now.date().addDays(1).startOfDay());
    constexpr qint64 kAfterMidnight = 100;
    midnight_.start(static_cast<int>(left + kAfterMidnight));
}

bool DayView::event(QEvent* event) {
    // Qt repaints an item view on activation, and with it today's frame.
    if (event->type() == QEvent::WindowActivate) {
        WaitForMidnight();
    }
    return QTableView::event(event);
}

} // namespace qtui
