#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// A length of the design, in pixels at form::kDesignDpi, at `dpi`.
int Scale(int value, int dpi);

// The system's DPI, which a window opens with before it knows its monitor's.
int SystemDpi();

// The DPI of the monitor the window is on: from Windows 10's per-window
// call where there is one, else the system's.
int DpiOf(HWND hwnd);

} // namespace win32ui
