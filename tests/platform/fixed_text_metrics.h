// Text metrics with round numbers, so layout tests can work out every pixel by hand:
// each byte is half the pixel size wide, lines are 5/4 of it apart, the ascent is 3/4.
#pragma once

#include <string>

#include "platform/text_metrics.h"

namespace tapgrid::testing {

class FixedTextMetrics final : public TextMetrics {
 public:
  int width(const std::string& text, int pixelSize, bool) override {
    return static_cast<int>(text.size()) * (pixelSize / 2);
  }
  int lineSkip(int pixelSize, bool) override { return pixelSize * 5 / 4; }
  int ascent(int pixelSize, bool) override { return pixelSize * 3 / 4; }
};

}  // namespace tapgrid::testing
