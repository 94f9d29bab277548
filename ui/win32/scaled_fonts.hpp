#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// The designed font at `dpi`.
HFONT CreateFontFor(const form::FontSpec& design, int dpi);

// The label's font: the designed one, but where at this DPI a face's glyphs
// grow faster than the label, and a usual line (a negative two-digit week)
// would lose its end, a pixel smaller at a time until it fits.
HFONT CreateLabelFont(const form::FontSpec& design, int dpi, HWND label);

// The calendar's font: the designed one, but where Windows has no 宋体 and
// the font mapper gives another face (Noto Sans CJK, WenQuanYi Zen Hei) whose
// taller lines would push the last weeks and the today line out of the
// calendar's rectangle, a pixel smaller at a time until the whole month fits.
HFONT CreateCalendarFont(const form::FontSpec& design, int dpi, HWND calendar);

} // namespace win32ui
