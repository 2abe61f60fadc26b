// Colour contrast as readers perceive it (relative luminance, WCAG ratios) and the shades
// derived from it: the pressed look of a shape.
#pragma once

#include "platform/color_text.h"

namespace tapgrid {

// 0 for black to 1 for white, from sRGB.
double relativeLuminance(Rgb color);
// From 1 (the same) to 21 (black on white), whichever is lighter.
double contrastRatio(Rgb a, Rgb b);
// `t` = 0 gives `from`, 1 gives `to`.
Rgb mixColor(Rgb from, Rgb to, double t);

// The nearest shade of `base`, towards black or white (whichever can get there), that
// stands at least `ratio` from it; black or white when none does.
Rgb contrastingShade(Rgb base, double ratio);

// A pressed shape: its fill a step darker (lighter for dark fills) inside an inset ring
// that stands well over 3:1 from the resting fill, so a press shows at once at any size.
Rgb pressedFill(Rgb fill);
Rgb pressedInset(Rgb fill);

}  // namespace tapgrid
