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
// that does: the names are drawn in the calendar's small font, which Wine
// smooths where the face has no bitmap strike, and a thin smoothed stroke
// reads paler than its colour. Where the control is drawn with visual
// styles, as on Windows, it keeps to its theme's colours and ignores this;
// and Windows' classic caption colour reaches 7:1 on white (14.3:1), so
// there nothing changes. Wine's control draws with it, and Wine's pale
// caption blue reads at 2.2:1.
void ApplyCalendarColours(HWND calendar);

} // namespace win32ui
