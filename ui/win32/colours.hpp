#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// Gives `dc` the colour a control's caption is drawn in, where the design
// colours it: the system's text colour in Windows' High Contrast mode, else
// the designed one where it reaches 4.5:1 on the dialog face, light or dark,
// and the least shade of it that does where it does not.
void ApplyTextColour(HDC dc, const form::ControlSpec& design);

// Gives the month calendar the colour its weekday names are drawn in (the
// title's background, the caption colour, by default): the system's where
// it reaches 7:1 on the month's background, else the least shade of it
// that does. Where the control is drawn with visual styles, as on Windows,
// it keeps to its theme's colours and ignores this; and Windows' classic
// caption colour reaches 7:1 on white (14.3:1), so there nothing changes.
// Wine's control draws with it, and Wine's pale caption blue reads at 2.2:1.
// Where a face standing for 宋体 is drawn smoothed in the calendar's font
// (WenQuanYi Zen Hei emboldened), a thin smoothed stroke reads far paler
// than its colour, and the names take the day numbers' colour.
// Call again when the calendar's font changes.
void ApplyCalendarColours(HWND calendar);

} // namespace win32ui
