/*
 * Paints the weekday row section by section, asking the model for each column's weekday and name
 * at paint time and keeping no copy of either.
 */
#include "ui/qt/weekday_header.hpp"

#include "ui/qt/colours.hpp"
#include "ui/qt/day_model.hpp"
#include "ui/qt/fonts.hpp"

#include <QPainter>

namespace qtui {

WeekdayHeader::WeekdayHeader(const DayModel* model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Stretch);
    // Lets stretched sections shrink with a narrow view, where the style's own minimum width would
    // stop them.
    setMinimumSectionSize(1);
    setHighlightSections(false);
}

void WeekdayHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    const CalendarColours colours = CalendarColoursFor(palette(), DrawnGroup(*this), devicePixelRatioF());
    painter->save();
    painter->fillRect(rect, colours.base);
    // Qt numbers Monday 1 to Sunday 7, so this holds for 6 and 7.
    const bool weekend = model_->WeekdayOf(logical_index) >= Qt::Saturday;
    painter->setPen(weekend ? colours.weekend : colours.day);
    painter->setFont(KeptCrispWhenScaled(font()));
    painter->drawText(rect, Qt::AlignCenter,
                      model_->headerData(logical_index, Qt::Horizontal, Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace qtui
