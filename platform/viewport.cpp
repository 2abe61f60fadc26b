// Letterboxing.
#include "platform/viewport.h"

#include <algorithm>

#include "platform/scene.h"

namespace tapgrid {

Viewport::Viewport(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 0)), outputHeight_(std::max(outputHeight, 0)) {
  pixelsPerUnit_ = std::min(static_cast<float>(outputWidth_) / kSceneWidth,
                            static_cast<float>(outputHeight_) / kSceneHeight);
  const float width = pixelsPerUnit_ * kSceneWidth;
  const float height = pixelsPerUnit_ * kSceneHeight;
  content_ = {(static_cast<float>(outputWidth_) - width) * 0.5f,
              (static_cast<float>(outputHeight_) - height) * 0.5f, width, height};
}

PixelPoint Viewport::toPixels(float sceneX, float sceneY) const {
  return {content_.left + (sceneX + kSceneWidth * 0.5f) * pixelsPerUnit_,
          content_.top + (kSceneHeight * 0.5f - sceneY) * pixelsPerUnit_};
}

PixelRect Viewport::toPixels(const SceneRect& rect) const {
  const PixelPoint topLeft =
      toPixels(rect.centreX - rect.width * 0.5f, rect.centreY + rect.height * 0.5f);
  return {topLeft.x, topLeft.y, rect.width * pixelsPerUnit_, rect.height * pixelsPerUnit_};
}

std::optional<ScenePoint> Viewport::toScene(float pixelX, float pixelY) const {
  if (pixelsPerUnit_ <= 0.0f) return std::nullopt;
  if (pixelX < content_.left || pixelX >= content_.left + content_.width) return std::nullopt;
  if (pixelY < content_.top || pixelY >= content_.top + content_.height) return std::nullopt;
  return ScenePoint{(pixelX - content_.left) / pixelsPerUnit_ - kSceneWidth * 0.5f,
                    kSceneHeight * 0.5f - (pixelY - content_.top) / pixelsPerUnit_};
}

}  // namespace tapgrid
