// Marks drawn over a shape's fill, so that a state reads by its form, not by colour alone.
#pragma once

#include "platform/color_text.h"

namespace tapgrid {

enum class Pattern {
  none,
  hatch,      // diagonal stripes over the whole fill
  corner,     // a triangle folded over the top right corner
  underline,  // a bar along the bottom, below what the shape holds
};

struct PatternMark {
  Pattern kind = Pattern::none;
  Rgb color;
  friend constexpr bool operator==(PatternMark, PatternMark) = default;
};

}  // namespace tapgrid
