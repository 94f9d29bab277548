#pragma once

#include "ui/win32/creation_failure.hpp"

#include <windows.h>

namespace win32ui {

// Registers the window class and creates the main window with its controls,
// laid out for the DPI of the monitor it opens on. Returns null when Windows refuses, with
// `failure` saying what failed.
HWND BuildMainWindow(HINSTANCE instance, CreationFailure& failure);

} // namespace win32ui
