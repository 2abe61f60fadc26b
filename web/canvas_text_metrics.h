// Text sizes measured by the browser's canvas in the page's own fonts, cached.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/text_metrics.h"

namespace tapgrid {

class CanvasTextMetrics final : public TextMetrics {
 public:
  int width(const std::string& text, int pixelSize, bool bold) override;
  int lineSkip(int pixelSize, bool bold) override;
  int ascent(int pixelSize, bool bold) override;

 private:
  struct FontBox {
    int ascent = 0;
    int lineSkip = 0;
  };
  const FontBox& fontBox(int pixelSize, bool bold);

  std::map<std::pair<int, bool>, FontBox> fontBoxes_;
  // Layout asks for the same words again at every size it tries; the page's few texts
  // keep this small, and it starts afresh should it ever grow large.
  std::map<std::tuple<std::string, int, bool>, int> widths_;
};

}  // namespace tapgrid
