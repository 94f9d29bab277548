#include "ui/qt/accessible_day_grid.hpp"

#include "ui/qt/day_cells.hpp"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace qtui {
namespace {

constexpr char kDayGridProperty[] = "duedate_day_grid";

class AccessibleDayGrid;

// A day of the grid, or in its first row a weekday's column header. Cells
// are no QObjects: the grid's interface makes each once and owns it.
class AccessibleDayCell final : public QAccessibleInterface {
public:
    AccessibleDayCell(AccessibleDayGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    [[nodiscard]] QAccessible::State state() const override;

    [[nodiscard]] int Row() const { return row_; }
    [[nodiscard]] int Column() const { return column_; }

private:
    AccessibleDayGrid* const grid_;
    const int row_;
    const int column_;
};

// The day view as a table of such cells. Qt numbers an item view's
// accessible children as if its hidden headers were there, a row above and
// a column to the left of the model's cells, and sends its focus and
// selection events by that numbering; so does this interface, with nothing
// in those places.
class AccessibleDayGrid final : public QAccessibleWidget {
public:
    AccessibleDayGrid(QTableView* grid, QCalendarWidget* calendar)
        : QAccessibleWidget(grid, QAccessible::Table), grid_(grid), calendar_(calendar) {}
    AccessibleDayGrid(const AccessibleDayGrid&) = delete;
    AccessibleDayGrid& operator=(const AccessibleDayGrid&) = delete;
    AccessibleDayGrid(AccessibleDayGrid&&) = delete;
    AccessibleDayGrid& operator=(AccessibleDayGrid&&) = delete;
    ~AccessibleDayGrid() override {
        for (const QAccessible::Id id : cells_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    [[nodiscard]] int childCount() const override { return Slots(); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int columns = Model().columnCount() + 1;
        if (index < 0 || index >= Slots() || index / columns == 0 || index % columns == 0) {
            return nullptr;
        }
        auto& id = cells_[static_cast<std::size_t>(index)];
        if (id == 0) {
            // Qt's registry owns the cell; the destructor above deletes it.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            id = QAccessible::registerAccessibleInterface(
                new AccessibleDayCell(const_cast<AccessibleDayGrid*>(this), index / columns - 1, index % columns - 1));
        }
        return QAccessible::accessibleInterface(id);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const AccessibleDayCell*>(child);
        return cell != nullptr ? SlotOf(cell->Row(), cell->Column()) : -1;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = grid_->indexAt(grid_->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(SlotOf(index.row(), index.column())) : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return grid_->hasFocus() ? CurrentCell() : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* CurrentCell() const {
        const QModelIndex current = grid_->currentIndex();
        return current.isValid() ? child(SlotOf(current.row(), current.column())) : nullptr;
    }

    // The focused day is described by `text`, which a screen reader speaks
    // after the day whenever it presents it as focused. Qt says so itself
    // when the focus moves to another cell; otherwise (the focus has just
    // come to the grid, the pick left it on the same day, or the page turned
    // to a month whose day stands in the same cell) the day is presented
    // here, as a new object, since screen readers present a focus only when
    // it moves to an object other than the last.
    void Announce(const QString& text, bool focus_came) {
        const QModelIndex current = grid_->currentIndex();
        if (!current.isValid()) {
            return;
        }
        const int slot = SlotOf(current.row(), current.column());
        const bool qt_presents_it = !focus_came && slot != announced_slot_;
        announced_slot_ = slot;
        announcement_ = text;
        RetireCellsBut(slot);
        // Where the focus is elsewhere (on a month arrow), the day is not
        // presented as focused: the focused control tells the pick.
        if (qt_presents_it || !grid_->hasFocus() || !QAccessible::isActive()) {
            return;
        }
        auto& id = cells_[static_cast<std::size_t>(slot)];
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
        QAccessibleEvent focus(CurrentCell(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    [[nodiscard]] const QString& Announcement() const { return announcement_; }
    [[nodiscard]] QTableView* Grid() const { return grid_; }
    [[nodiscard]] const QCalendarWidget& Calendar() const { return *calendar_; }
    [[nodiscard]] const QAbstractItemModel& Model() const { return *grid_->model(); }
    [[nodiscard]] bool IsAlive() const { return isValid() && !calendar_alive_.isNull(); }

private:
    // What a cell says changes with no event from Qt: its day when the page
    // turns, its description when the line does. Orca 48 keeps what it has
    // read of an object and, when the focus comes back to the cell, would say
    // a line from many picks before. So every cell but the current one is
    // retired here, and met again as a new object; Orca 43 reads a cell
    // afresh either way. The current cell is the one Qt has just presented,
    // or the one presented afresh above.
    void RetireCellsBut(int kept) {
        for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
            if (auto& id = cells_[slot]; id != 0 && static_cast<int>(slot) != kept) {
                QAccessible::deleteAccessibleInterface(id);
                id = 0;
            }
        }
    }

    [[nodiscard]] int Slots() const { return (Model().rowCount() + 1) * (Model().columnCount() + 1); }
    [[nodiscard]] int SlotOf(int row, int column) const { return (row + 1) * (Model().columnCount() + 1) + column + 1; }

    QTableView* const grid_;
    QCalendarWidget* const calendar_;
    // The calendar goes first when the window closes, before the grid and
    // so before this interface.
    const QPointer<QCalendarWidget> calendar_alive_{calendar_};
    mutable std::vector<QAccessible::Id> cells_ = std::vector<QAccessible::Id>(static_cast<std::size_t>(Slots()), 0);
    int announced_slot_ = -1;
    QString announcement_;
};

bool AccessibleDayCell::isValid() const {
    return grid_->IsAlive();
}

QWindow* AccessibleDayCell::window() const {
    return grid_->window();
}

QAccessibleInterface* AccessibleDayCell::parent() const {
    return grid_;
}

QString AccessibleDayCell::text(QAccessible::Text type) const {
    const QCalendarWidget& calendar = grid_->Calendar();
    if (row_ == 0) {
        // The header shows one character; its name is the weekday's whole.
        const QDate first_week_day = DateOfCell(calendar, grid_->Model(), 1, column_);
        return type == QAccessible::Name ? calendar.locale().dayName(first_week_day.dayOfWeek(), QLocale::LongFormat)
                                         : QString();
    }
    const QDate date = DateOfCell(calendar, grid_->Model(), row_, column_);
    switch (type) {
    case QAccessible::Name:
        return SpokenDate(calendar, date);
    case QAccessible::Description:
        return grid_->Grid()->currentIndex() == grid_->Model().index(row_, column_) ? grid_->Announcement() : QString();
    default:
        return {};
    }
}

QRect AccessibleDayCell::rect() const {
    const QTableView& grid = *grid_->Grid();
    const QRect cell = grid.visualRect(grid_->Model().index(row_, column_));
    return {grid.viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State AccessibleDayCell::state() const {
    const QTableView& grid = *grid_->Grid();
    QAccessible::State state;
    state.invisible = !grid.isVisible();
    if (row_ == 0) {
        return state;
    }
    const QModelIndex index = grid_->Model().index(row_, column_);
    state.focusable = true;
    state.selectable = true;
    state.selected = grid.selectionModel()->isSelected(index);
    state.focused = grid.hasFocus() && grid.currentIndex() == index;
    state.disabled = !grid_->Model().flags(index).testFlag(Qt::ItemIsEnabled);
    return state;
}

// Qt presents the calendar as a table without rows, which screen readers
// pass over; as a group it is presented by its name (the question it asks)
// when the focus comes to a day.
QAccessibleInterface* DayGridFactory(const QString& /*class_name*/, QObject* object) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(object);
        calendar != nullptr && calendar->property(kDayGridProperty).toBool()) {
        return new QAccessibleWidget(calendar, QAccessible::Grouping);
    }
    auto* grid = qobject_cast<QTableView*>(object);
    if (grid == nullptr || !grid->property(kDayGridProperty).toBool()) {
        return nullptr;
    }
    for (QObject* ancestor = grid->parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* calendar = qobject_cast<QCalendarWidget*>(ancestor)) {
            return new AccessibleDayGrid(grid, calendar);
        }
    }
    return nullptr;
}

// Qt's table view says a cell has the focus whenever its current cell moves,
// even while the focus is elsewhere (on a month arrow that turned the page),
// and screen readers take it at its word. Those events are dropped; every
// other goes on to the platform, as it would with no handler.
void DropFocusTheGridHasNot(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        if (auto* grid = qobject_cast<QTableView*>(event->object());
            grid != nullptr && grid->property(kDayGridProperty).toBool() && !grid->hasFocus()) {
            return;
        }
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(DropFocusTheGridHasNot);
}

// The grid's interface, made now if no screen reader has asked for it yet, so
// that one starting later finds what the focused day says.
AccessibleDayGrid* AccessibleOf(QTableView* grid) {
    return dynamic_cast<AccessibleDayGrid*>(QAccessible::queryAccessibleInterface(grid));
}

} // namespace

QString SpokenDate(const QCalendarWidget& calendar, QDate day) {
    const QString name = calendar.locale().toString(day, QStringLiteral("yyyy年M月d日 dddd"));
    return day == QDate::currentDate() ? name + QStringLiteral(" 今天") : name;
}

void InstallDayGridAccessibility() {
    QAccessible::installFactory(DayGridFactory);
    QAccessible::installUpdateHandler(DropFocusTheGridHasNot);
}

void MakeDayGridAccessible(QCalendarWidget* calendar, QTableView* grid) {
    // An interface Qt made before the grid and its calendar were marked is
    // replaced.
    const auto mark = [](QWidget* widget) {
        widget->setProperty(kDayGridProperty, true);
        QAccessibleInterface* const existing = QAccessible::queryAccessibleInterface(widget);
        if (existing != nullptr && existing->role() != QAccessible::Grouping &&
            dynamic_cast<AccessibleDayGrid*>(existing) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
        }
    };
    mark(grid);
    mark(calendar);
}

void AnnouncePick(QTableView* grid, const QString& line) {
    if (AccessibleDayGrid* const accessible = AccessibleOf(grid)) {
        accessible->Announce(line, false);
    }
}

void AnnounceFocus(QTableView* grid, const QString& text) {
    if (AccessibleDayGrid* const accessible = AccessibleOf(grid)) {
        accessible->Announce(text, true);
    }
}

} // namespace qtui
