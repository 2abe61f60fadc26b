// Breaking coloured text runs into lines (at each '\n', and between words where a line
// would be wider than the space it has), and shrinking wrapped text to fit its box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/color_text.h"
#include "platform/text_metrics.h"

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

// Text smaller than this many pixels cannot be read; it is left out.
inline constexpr int kSmallestTextPixels = 2;
// Wrapped text too tall for its box shrinks, down to this share of its size.
inline constexpr float kMinimumTextShrink = 0.6f;

struct FittedText {
  int pixelSize = 0;
  std::vector<LaidLine> lines;
};

// The runs laid out to the box width at `pixelSize`. Text that wraps and then spills out of
// the box's height steps down a pixel at a time, to kMinimumTextShrink of its size at most;
// text whose only breaks are its own newlines keeps its size. A word wider than the box
// steps down the same way until it fits across.
FittedText fitText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, int pixelSize,
                   bool bold, TextMetrics& metrics);

}  // namespace tapgrid
