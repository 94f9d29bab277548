#pragma once

#include "ui/form.hpp"

#include <windows.h>

namespace win32ui {

// Gives `dc` the colour a control's caption is drawn in, where the design
// colours it: the system's text colour in Windows' High Contrast mode, else
// the designed one where it reaches 4.5:1 on the dialog face, light or dark,
// and the least shade of it that does where it does not.
void ApplyTextColour(HDC dc, const form::ControlSpec& design);

} // namespace win32ui
