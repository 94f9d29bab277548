#pragma once

#include <QStyledItemDelegate>

namespace qtui {

class DayModel;

// Draws a day in the colours of the palette group its view is drawn with:
// the month's days, weekends in red, the other months' lighter, the
// selection with its digits and, while the view has the focus, the focus
// mark, and today's frame while another day is selected.
class DayDelegate final : public QStyledItemDelegate {
public:
    DayDelegate(const DayModel* model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const DayModel* const model_;
};

} // namespace qtui
