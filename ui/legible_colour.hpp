#pragma once

#include "ui/form.hpp"

namespace form {

// WCAG relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// WCAG contrast ratio, 1 to 21.
double ContrastRatio(Rgb first, Rgb second);

// `colour` where it reaches 4.5:1 on `background`, the contrast WCAG asks of
// body text; else the least-changed shade of its hue that does: mixed with
// black on a light background, with white on a dark one.
Rgb ReadableOn(Rgb colour, Rgb background);

// The colour to draw a designed text colour in on `background`. On a light
// background that is the design's colour itself. On a dark one it is the
// least-lightened tint of the same hue that reaches 4.5:1, as ReadableOn.
Rgb LegibleOn(Rgb design, Rgb background);

} // namespace form
