#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// The window class each kind of control is made of.
const wchar_t* ClassOf(form::ControlKind kind);

// A control of the design, unplaced: its class, id, style and window text
// (its caption, or for the calendar, which draws none, its name for screen
// readers, which read the window text). Null where Windows refuses.
HWND BuildControl(const form::ControlSpec& design, HWND parent, HINSTANCE instance);

// Places the control where the design puts it at `dpi`, and gives it its
// designed font at that DPI, fitted where its kind needs it (the label's to a
// usual line, the calendar's to the whole month); `font` holds the control's
// font, and the one it replaces is deleted.
void PlaceControl(const form::ControlSpec& design, HWND control, int dpi, HFONT& font);

// The design fixes the window's client area at `dpi`: the frame around it is
// what it is.
void SizeWindowToDesign(HWND window, int dpi);

} // namespace win32ui
