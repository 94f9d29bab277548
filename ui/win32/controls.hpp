#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// The window class each kind of control is made of.
const wchar_t* ClassOf(form::ControlKind kind);

// A control of the design, unplaced: its class, id, style and window text
// (its caption, or for the calendar, which draws none, its name for screen
// readers, which read the window text). Null where Windows refuses.
HWND CreateControl(const form::ControlSpec& design, HWND parent, HINSTANCE instance);

// The control's designed font at `dpi`, fitted where its kind needs it: the
// label's to a usual line, the calendar's to the whole month.
HFONT CreateControlFont(const form::ControlSpec& design, int dpi, HWND control);

} // namespace win32ui
