#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// The colour a control's caption is drawn in: the system's text colour in
// Windows' High Contrast mode, else the designed one, tinted where the dialog
// background is dark.
COLORREF TextColourFor(const form::ControlSpec& design);

} // namespace win32ui
