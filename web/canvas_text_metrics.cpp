// Canvas text metrics: each size and text is asked of the browser once.
#include "web/canvas_text_metrics.h"

#include <algorithm>
#include <cmath>

#include "web/page_bridge.h"

namespace tapgrid {

namespace {

constexpr std::size_t kMaxCachedWidths = 4096;

int rounded(double value) {
  return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

}  // namespace

int CanvasTextMetrics::width(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || pixelSize <= 0) return 0;
  auto key = std::make_tuple(text, pixelSize, bold);
  if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
  if (widths_.size() >= kMaxCachedWidths) widths_.clear();
  const int measured = rounded(js_text_width(text.c_str(), pixelSize, bold ? 1 : 0));
  widths_.emplace(std::move(key), measured);
  return measured;
}

int CanvasTextMetrics::lineSkip(int pixelSize, bool bold) {
  return fontBox(pixelSize, bold).lineSkip;
}

int CanvasTextMetrics::ascent(int pixelSize, bool bold) {
  return fontBox(pixelSize, bold).ascent;
}

const CanvasTextMetrics::FontBox& CanvasTextMetrics::fontBox(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (const auto found = fontBoxes_.find(key); found != fontBoxes_.end()) return found->second;
  const double ascent = js_font_ascent(pixelSize, bold ? 1 : 0);
  const double descent = js_font_descent(pixelSize, bold ? 1 : 0);
  // Like the desktop's: line tops one font height apart, text hung from its baseline.
  const FontBox box{rounded(ascent), std::max(rounded(ascent + descent), 1)};
  return fontBoxes_.emplace(key, box).first->second;
}

}  // namespace tapgrid
