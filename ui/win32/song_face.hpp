#pragma once

#include <windows.h>

namespace win32ui {

// Whether `font` is drawn in 宋体 itself, or in a face the font mapper gave
// for it (under Wine, or on a Windows without 宋体), told by the family name
// in the face's own name table: the face given still answers GetTextFace
// with the name asked for.
bool IsSongItself(HFONT font);

} // namespace win32ui
