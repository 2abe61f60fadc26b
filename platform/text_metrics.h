// How big text is in a front end's font. Each front end measures its own way (SDL_ttf on
// the desktop, the canvas in the browser); layout in platform/ only asks these questions.
#pragma once

#include <string>

namespace tapgrid {

class TextMetrics {
 public:
  TextMetrics() = default;
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;
  virtual ~TextMetrics() = default;

  // Advance width in pixels of the text set on one line.
  virtual int width(const std::string& text, int pixelSize, bool bold) = 0;
  // Distance in pixels between the tops of two lines.
  virtual int lineSkip(int pixelSize, bool bold) = 0;
  // Distance in pixels from the top of a line to its baseline.
  virtual int ascent(int pixelSize, bool bold) = 0;
};

}  // namespace tapgrid
