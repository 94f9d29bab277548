#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// Whether Windows' High Contrast mode is on.
bool HighContrastOn();

// The colour a control's caption is drawn in: the system's text colour in High
// Contrast mode, else the designed one, tinted where the dialog background is
// dark.
COLORREF TextColourFor(const form::ControlSpec& design, bool high_contrast);

} // namespace win32ui
