#pragma once

#include <QHeaderView>

namespace qtui {

class DayModel;

// The row of weekday names over the days, drawn as the days are, on their
// background and the weekends in red, without a header's raised sections.
class WeekdayHeader final : public QHeaderView {
public:
    WeekdayHeader(const DayModel* model, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

private:
    const DayModel* const model_;
};

} // namespace qtui
