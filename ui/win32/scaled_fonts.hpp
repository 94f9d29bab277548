#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// The design's sizes are pixels at this DPI.
inline constexpr int kDesignDpi = 96;

// A length of the design at `dpi`.
int Scale(int value, int dpi);

// The system's DPI, which a window opens with before it knows its monitor's.
int SystemDpi();

// The DPI of the monitor the window is on: from Windows 10's per-window
// call where there is one, else the system's.
int DpiOf(HWND hwnd);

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
