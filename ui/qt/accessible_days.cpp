#include "ui/qt/accessible_days.hpp"

#include "ui/qt/day_view.hpp"
#include "ui/qt/month_calendar.hpp"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <vector>

namespace qtui {
namespace {

class AccessibleDays;

// A day, or in the header row a weekday's column header. Cells are no
// QObjects: the table's interface makes each once and owns it.
class AccessibleDay final : public QAccessibleInterface {
public:
    // `row` -1 is the header.
    AccessibleDay(AccessibleDays* days, int row, int column) : days_(days), row_(row), column_(column) {}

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
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    [[nodiscard]] QAccessible::State state() const override;

    [[nodiscard]] int Row() const { return row_; }
    [[nodiscard]] int Column() const { return column_; }

    // No longer one of the table's cells: drawn nowhere, as a screen reader
    // that compares it with the cell now in its place by name, role and
    // place (Orca 43) would take the two for one and present nothing.
    void Retire() { retired_ = true; }

private:
    [[nodiscard]] const QTableView& View() const;
    [[nodiscard]] QModelIndex Index() const;

    AccessibleDays* const days_;
    const int row_;
    const int column_;
    bool retired_ = false;
};

// The day view as a table of such cells. Qt numbers an item view's
// accessible children as if its vertical header were there, a column to the
// left of the model's cells, under the row of the horizontal one, and sends
// its selection events by that numbering; so does this interface, with
// nothing in the vertical header's places.
class AccessibleDays final : public QAccessibleWidget {
public:
    explicit AccessibleDays(QTableView* view) : QAccessibleWidget(view, QAccessible::Table), view_(view) {}
    AccessibleDays(const AccessibleDays&) = delete;
    AccessibleDays& operator=(const AccessibleDays&) = delete;
    AccessibleDays(AccessibleDays&&) = delete;
    AccessibleDays& operator=(AccessibleDays&&) = delete;
    ~AccessibleDays() override {
        retired_.push_back(cells_);
        for (const std::vector<QAccessible::Id>& cells : retired_) {
            Delete(cells);
        }
    }

    [[nodiscard]] int childCount() const override { return Slots(); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int columns = Columns() + 1;
        if (index < 0 || index >= Slots() || index % columns == 0) {
            return nullptr;
        }
        auto& id = cells_[static_cast<std::size_t>(index)];
        if (id == 0) {
            // Qt's registry owns the cell; the destructor above deletes it.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            id = QAccessible::registerAccessibleInterface(
                new AccessibleDay(const_cast<AccessibleDays*>(this), index / columns - 1, index % columns - 1));
        }
        return QAccessible::accessibleInterface(id);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const AccessibleDay*>(child);
        return cell != nullptr ? SlotOf(cell->Row(), cell->Column()) : -1;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = view_->indexAt(view_->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(SlotOf(index.row(), index.column())) : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return view_->hasFocus() ? CurrentCell() : nullptr;
    }

    // What a cell says changes with no event from Qt: its day when the page
    // turns, its description when the line does. Orca 48 keeps what it has
    // read of an object for a while and, when the focus comes back to the
    // cell, would say a day or line from before. So at each pick every cell
    // is retired and met again as a new object, the current one too, which
    // is then presented afresh where the view has the focus. A retired cell
    // stays registered for a few picks more: the screen reader is still
    // handling events this pick sent about it, and asks for it by its path.
    void Retire(bool present) {
        constexpr std::size_t kPicksKept = 4;
        for (const QAccessible::Id id : cells_) {
            if (id != 0) {
                static_cast<AccessibleDay*>(QAccessible::accessibleInterface(id))->Retire();
            }
        }
        retired_.push_back(cells_);
        std::ranges::fill(cells_, 0);
        if (retired_.size() > kPicksKept) {
            Delete(retired_.front());
            retired_.pop_front();
        }
        if (present && view_->currentIndex().isValid()) {
            QAccessibleEvent focus(CurrentCell(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    [[nodiscard]] const QTableView& View() const { return *view_; }

private:
    [[nodiscard]] QAccessibleInterface* CurrentCell() const {
        const QModelIndex current = view_->currentIndex();
        return current.isValid() ? child(SlotOf(current.row(), current.column())) : nullptr;
    }
    [[nodiscard]] int Columns() const { return view_->model()->columnCount(); }
    [[nodiscard]] int Slots() const { return (view_->model()->rowCount() + 1) * (Columns() + 1); }
    [[nodiscard]] int SlotOf(int row, int column) const { return (row + 1) * (Columns() + 1) + column + 1; }
    static void Delete(const std::vector<QAccessible::Id>& cells) {
        for (const QAccessible::Id id : cells) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    QTableView* const view_;
    mutable std::vector<QAccessible::Id> cells_ = std::vector<QAccessible::Id>(static_cast<std::size_t>(Slots()), 0);
    std::deque<std::vector<QAccessible::Id>> retired_;
};

bool AccessibleDay::isValid() const {
    // The model goes before the view when the calendar closes; the view then
    // holds an empty one.
    return days_->isValid() && row_ < View().model()->rowCount() && column_ < View().model()->columnCount();
}

QWindow* AccessibleDay::window() const {
    return days_->window();
}

QAccessibleInterface* AccessibleDay::parent() const {
    return days_;
}

const QTableView& AccessibleDay::View() const {
    return days_->View();
}

QModelIndex AccessibleDay::Index() const {
    return View().model()->index(row_, column_);
}

QString AccessibleDay::text(QAccessible::Text type) const {
    if (type != QAccessible::Name && type != QAccessible::Description) {
        return {};
    }
    const int role = type == QAccessible::Name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole;
    return row_ < 0 ? View().model()->headerData(column_, Qt::Horizontal, role).toString()
                    : Index().data(role).toString();
}

QRect AccessibleDay::rect() const {
    if (retired_) {
        return {};
    }
    const QTableView& view = View();
    if (row_ < 0) {
        const QHeaderView& header = *view.horizontalHeader();
        const QRect section(header.sectionViewportPosition(column_), 0, header.sectionSize(column_), header.height());
        return {header.viewport()->mapToGlobal(section.topLeft()), section.size()};
    }
    const QRect cell = view.visualRect(Index());
    return {view.viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State AccessibleDay::state() const {
    const QTableView& view = View();
    QAccessible::State state;
    state.invisible = retired_ || !view.isVisible();
    if (row_ < 0 || retired_) {
        return state;
    }
    const QModelIndex index = Index();
    state.focusable = true;
    state.selectable = true;
    state.selected = view.selectionModel()->isSelected(index);
    state.focused = view.hasFocus() && view.currentIndex() == index;
    state.disabled = !view.model()->flags(index).testFlag(Qt::ItemIsEnabled);
    return state;
}

QAccessibleInterface* CalendarFactory(const QString& /*class_name*/, QObject* object) {
    if (auto* calendar = qobject_cast<MonthCalendar*>(object)) {
        return new QAccessibleWidget(calendar, QAccessible::Grouping);
    }
    if (auto* days = qobject_cast<DayView*>(object)) {
        return new AccessibleDays(days);
    }
    return nullptr;
}

} // namespace

void InstallCalendarAccessibility() {
    QAccessible::installFactory(CalendarFactory);
}

void PresentCurrentDay(QTableView* days) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* accessible = dynamic_cast<AccessibleDays*>(QAccessible::queryAccessibleInterface(days))) {
        accessible->Retire(days->hasFocus());
    }
}

} // namespace qtui
