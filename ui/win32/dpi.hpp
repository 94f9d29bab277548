#pragma once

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

} // namespace win32ui
