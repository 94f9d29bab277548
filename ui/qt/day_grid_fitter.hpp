#pragma once

class QCalendarWidget;
class QTableView;

namespace qtui {

// The designed rectangle leaves QCalendarWidget no spare room: with a roomy
// style (Adwaita's navigation bar), a tall CJK face (Noto's line height is
// 1.45 em) or a larger font DPI the grid would lose its last row or scroll
// its weekday header away. So the grid's cells take exactly the space the
// style leaves them, and their font is `design_pixel_size`, made smaller
// only as far as the rows and columns then need, again whenever the
// calendar's size, font or style changes. `grid` is the calendar's own day
// view.
void FitDayGrid(QCalendarWidget* calendar, QTableView* grid, int design_pixel_size);

} // namespace qtui
