// Line breaking, word wrapping and shrink-to-fit.
#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>

namespace tapgrid {

namespace {

using Pieces = std::vector<TextRun>;

// Merging equal neighbours here keeps the rule that adjacent pieces differ in colour. Empty text
// adds no piece, so an empty line or word is an empty vector.
void append(Pieces& pieces, const std::string& text, Rgb color) {
  if (text.empty()) return;
  if (!pieces.empty() && pieces.back().color == color) {
    pieces.back().text += text;
  } else {
    pieces.push_back({text, color});
  }
}

// Splits the runs at one separator character; every part keeps its colours.
std::vector<Pieces> splitAt(const Pieces& runs, char separator) {
  // Starting with one part means n separators give n + 1 parts: "a\n\nb" becomes three, and the
  // empty middle one survives as a blank line.
  std::vector<Pieces> parts(1);
  for (const auto& run : runs) {
    std::size_t start = 0;
    for (std::size_t found; (found = run.text.find(separator, start)) != std::string::npos;) {
      append(parts.back(), run.text.substr(start, found - start), run.color);
      parts.emplace_back();
      start = found + 1;
    }
    // The rest of a run stays in the open part for the next run to continue, so one word can span
    // several colours.
    append(parts.back(), run.text.substr(start), run.color);
  }
  return parts;
}

int widthOf(const Pieces& pieces, const MeasureText& measure) {
  int width = 0;
  for (const auto& piece : pieces) width += measure(piece.text);
  return width;
}

// Wraps one given line into out, which it shares with the fillers of the other lines. It holds
// references only, so measure and out must outlive it.
class LineFiller {
 public:
  LineFiller(int maxWidth, const MeasureText& measure, std::vector<LaidLine>& out)
      : maxWidth_(maxWidth), measure_(measure), out_(out) {}

  void fill(const Pieces& line) {
    const int width = widthOf(line, measure_);
    // A line that fits keeps its spaces exactly.
    if (width <= maxWidth_) {
      out_.push_back({line, width});
      return;
    }
    // Runs of spaces collapse where lines wrap.
    for (const Pieces& word : splitAt(line, ' ')) {
      if (!word.empty()) addWord(word);
    }
    finishLine();
  }

 private:
  void addWord(const Pieces& word) {
    if (!current_.empty()) {
      // Tries the word on a copy, so the current line is intact if it overflows. With 10 pixels a
      // character and a width of 50, "aa bb" fits at 50, "aa bb cc" would be 80, and cc starts a
      // new line.
      Pieces candidate = current_;
      append(candidate, " ", candidate.back().color);
      for (const auto& piece : word) append(candidate, piece.text, piece.color);
      const int width = widthOf(candidate, measure_);
      if (width <= maxWidth_) {
        current_ = std::move(candidate);
        currentWidth_ = width;
        return;
      }
      finishLine();
    }
    // No width test here: a word too wide for a line is still placed, and the next word then
    // finishes that line.
    current_ = word;
    currentWidth_ = widthOf(word, measure_);
  }

  void finishLine() {
    if (current_.empty()) return;
    out_.push_back({std::move(current_), currentWidth_});
    // A moved-from vector has no promised content, so it is cleared before addWord tests it again.
    current_.clear();
    currentWidth_ = 0;
  }

  int maxWidth_;
  const MeasureText& measure_;
  std::vector<LaidLine>& out_;
  Pieces current_;
  int currentWidth_ = 0;
};

}  // namespace

std::vector<LaidLine> layoutText(const std::vector<TextRun>& runs, int maxWidth,
                                 const MeasureText& measure) {
  std::vector<LaidLine> lines;
  for (const Pieces& line : splitAt(runs, '\n')) LineFiller(maxWidth, measure, lines).fill(line);
  return lines;
}

FittedText fitText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, int pixelSize,
                   bool bold, TextMetrics& metrics) {
  const int maxWidth = static_cast<int>(std::floor(boxWidth));
  const auto layout = [&](int size) {
    return layoutText(runs, maxWidth,
                      [&](const std::string& piece) { return metrics.width(piece, size, bold); });
  };
  // Counts the lines the text asks for by itself; more laid lines than this mean that something
  // wrapped.
  std::size_t givenLines = 1;
  for (const TextRun& run : runs) {
    givenLines += static_cast<std::size_t>(std::count(run.text.begin(), run.text.end(), '\n'));
  }
  // Size 20 may go down to 12; size 2 would round to 1 and is held at kSmallestTextPixels.
  const int smallest =
      std::max(kSmallestTextPixels,
               static_cast<int>(std::lround(static_cast<float>(pixelSize) * kMinimumTextShrink)));
  FittedText fitted{pixelSize, layout(pixelSize)};
  // Each step lays the text out again, since smaller words may need fewer lines. Five lines with a
  // skip of 24 need 120 pixels, so a box 100 high makes it shrink.
  while (fitted.lines.size() > givenLines && fitted.pixelSize > smallest &&
         static_cast<float>(metrics.lineSkip(fitted.pixelSize, bold)) *
                 static_cast<float>(fitted.lines.size()) >
             boxHeight) {
    --fitted.pixelSize;
    fitted.lines = layout(fitted.pixelSize);
  }
  // A word that cannot break (a caption in a narrow button) shrinks until it fits across.
  const auto widest = [](const FittedText& text) {
    int width = 0;
    for (const LaidLine& line : text.lines) width = std::max(width, line.width);
    return width;
  };
  // Continues from the size the height loop reached, with the same floor, so at that floor a word
  // may still stick out.
  while (widest(fitted) > maxWidth && fitted.pixelSize > smallest) {
    --fitted.pixelSize;
    fitted.lines = layout(fitted.pixelSize);
  }
  return fitted;
}

}  // namespace tapgrid
