// The letterbox transform between scene units and output pixels.
#pragma once

#include <optional>

#include "platform/draw_list.h"

namespace tapgrid {

struct PixelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct PixelRect {
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct ScenePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The largest 16:9 area centred in the output, with bars filling the rest. Pixels grow
// right and down; scene units grow right and up from the centre.
class Viewport {
 public:
  Viewport(int outputWidth, int outputHeight);

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The area the scene covers, in pixels.
  const PixelRect& content() const { return content_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }

  PixelPoint toPixels(float sceneX, float sceneY) const;
  PixelRect toPixels(const SceneRect& rect) const;
  float toPixels(float sceneLength) const { return sceneLength * pixelsPerUnit_; }
  // No point for pixels in the bars, so taps there hit nothing.
  std::optional<ScenePoint> toScene(float pixelX, float pixelY) const;

 private:
  int outputWidth_;
  int outputHeight_;
  float pixelsPerUnit_;
  PixelRect content_;
};

}  // namespace tapgrid
