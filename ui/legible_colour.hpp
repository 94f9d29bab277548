#pragma once

#include "ui/form.hpp"

namespace form {

// WCAG relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// WCAG contrast ratio, 1 to 21.
double ContrastRatio(Rgb first, Rgb second);

// The contrast WCAG asks of body text, and of the marks and edges that tell
// a control's state.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// `colour` where it reaches `minimum` on `background`; else the least-changed
// shade of its hue that does: mixed with black on a light background, with
// white on a dark one.
Rgb ReadableOn(Rgb colour, Rgb background, double minimum = kTextContrast);

} // namespace form
