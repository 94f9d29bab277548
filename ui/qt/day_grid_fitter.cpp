#include "ui/qt/day_grid_fitter.hpp"

#include <QCalendarWidget>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace qtui {
namespace {

// Refits the grid whenever its room, or the calendar's font or style,
// changes; the calendar owns it.
class DayGridFitter final : public QObject {
public:
    DayGridFitter(QCalendarWidget* calendar, QTableView* grid, int design_pixel_size)
        : QObject(calendar), calendar_(calendar), grid_(grid), cells_(grid->viewport()),
          design_pixel_size_(design_pixel_size) {
        grid_->horizontalHeader()->setMinimumSectionSize(1);
        grid_->verticalHeader()->setMinimumSectionSize(1);
        calendar_->installEventFilter(this);
        cells_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only pointers are compared here: while the calendar is destroyed,
        // events still pass through for half-destroyed widgets.
        const bool refit = watched == cells_
                               ? event->type() == QEvent::Resize
                               : event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
        if (refit) {
            Fit();
        }
        return false;
    }

private:
    void Fit() {
        constexpr int kSmallestPixelSize = 8;
        const QSize space = cells_->size();
        const int rows = grid_->model()->rowCount();
        const int columns = grid_->model()->columnCount();
        QFont font = calendar_->font();
        for (int pixel_size = design_pixel_size_; pixel_size >= kSmallestPixelSize; --pixel_size) {
            font.setPixelSize(pixel_size);
            const QFontMetrics metrics(font);
            // Two-digit days with a pixel of room on either side.
            const int cell_width = metrics.horizontalAdvance(QStringLiteral("30")) + 2;
            if (metrics.height() * rows <= space.height() && cell_width * columns <= space.width()) {
                break;
            }
        }
        if (grid_->font() != font) {
            grid_->setFont(font);
        }
    }

    QCalendarWidget* const calendar_;
    QTableView* const grid_;
    QWidget* const cells_; // the grid's viewport
    const int design_pixel_size_;
};

} // namespace

void FitDayGrid(QCalendarWidget* calendar, QTableView* grid, int design_pixel_size) {
    new DayGridFitter(calendar, grid, design_pixel_size);
}

} // namespace qtui
