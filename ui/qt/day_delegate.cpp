/*
 * Paints one day cell per call, taking the date, selection and month from the DayModel and the
 * rectangle, font, palette and focus state from the view's option. Later steps draw over earlier
 * ones: background, number, then a focus mark or today's frame, never both, as one needs the day
 * selected and the other needs it not.
 */
#include "ui/qt/day_delegate.hpp"

#include "ui/qt/colours.hpp"
#include "ui/qt/day_model.hpp"
#include "ui/qt/fonts.hpp"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qtui {

DayDelegate::DayDelegate(const DayModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

void DayDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const CalendarColours colours = CalendarColoursFor(option.palette, group, painter->device()->devicePixelRatioF());
    const QDate date = model_->DateAt(index);
    const bool selected = date == model_->Selected();
    const bool weekend = date.dayOfWeek() >= Qt::Saturday;
    // The month number alone is enough: a page spans 42 days, so the same month of another year
    // cannot be on it. Days outside the model's range take the other months' colours.
    const bool in_month = date.month() == model_->Month() && model_->InRange(date);
    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, selected ? colours.selection : colours.base);
    QColor text =
        in_month ? (weekend ? colours.weekend : colours.day) : (weekend ? colours.other_weekend : colours.other_day);
    if (selected) {
        text = colours.selected_text;
    }
    painter->setPen(text);
    painter->setFont(KeptCrispWhenScaled(option.font));
    painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    if (selected && option.state.testFlag(QStyle::State_HasFocus)) {
        // Inside the selection, clear of the cell's edge.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Set after the copy above, which brings the whole cell's rectangle with it.
        focus.rect = cell.adjusted(2, 2, -2, -2);
        focus.backgroundColor = colours.selection;
        const QWidget* view = option.widget;
        (view != nullptr ? view->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    if (!selected && date == QDate::currentDate()) {
        // A frame of whole device pixels along the cell's edge, the same
        // width on every side at any scale.
        const qreal pixel = 1.0 / painter->device()->devicePixelRatioF();
        // QRectF's right and bottom are left plus width and top plus height, without QRect's minus
        // one, so the strips end exactly on the cell's edge.
        const QRectF edge(cell);
        // At a ratio of 1.5 a device pixel is 0.667 units and the ratio rounds to 2, so the width
        // is 1.333 units, two device pixels.
        const qreal width = std::max(pixel, std::round(painter->device()->devicePixelRatioF()) * pixel);
        painter->fillRect(QRectF(edge.left(), edge.top(), edge.width(), width), colours.today_mark);
        painter->fillRect(QRectF(edge.left(), edge.bottom() - width, edge.width(), width), colours.today_mark);
        painter->fillRect(QRectF(edge.left(), edge.top(), width, edge.height()), colours.today_mark);
        painter->fillRect(QRectF(edge.right() - width, edge.top(), width, edge.height()), colours.today_mark);
    }
    painter->restore();
}

} // namespace qtui
