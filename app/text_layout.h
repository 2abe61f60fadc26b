// Breaking coloured text runs into lines: at each '\n', and between words where a
// line would be wider than the space it has.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/color_text.h"

namespace tapgrid {

struct LaidLine {
  std::vector<TextRun> pieces;  // neighbours always differ in colour
  int width = 0;                // sum of the pieces' measured widths
};

// Width in pixels of a piece of text in the font being laid out.
using MeasureText = std::function<int(const std::string&)>;

// A word wider than `maxWidth` gets a line of its own and sticks out.
std::vector<LaidLine> layoutText(const std::vector<TextRun>& runs, int maxWidth,
                                 const MeasureText& measure);

}  // namespace tapgrid
