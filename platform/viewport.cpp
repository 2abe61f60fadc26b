// Scene units to output pixels and back.
#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid {

namespace {

// Beyond any screen; keeps the arithmetic of absurd sizes finite.
constexpr int kLargestOutput = 1 << 16;

// Written as a negated test so that NaN, which fails every comparison, gives 0 just as a negative
// inset does. The cap at half the side means two opposite insets can't overlap, so safe() never
// gets a negative width or height.
float clampedInset(float inset, int side) {
  if (!(inset > 0.0f)) return 0.0f;
  return std::min(inset, static_cast<float>(side) * 0.5f);
}

}  // namespace

// The insets are clamped against the already clamped sizes, which works because the class declares
// outputWidth_ and outputHeight_ before insets_; keep that order.
Viewport::Viewport(int outputWidth, int outputHeight, SafeInsets insets)
    : outputWidth_(std::clamp(outputWidth, 0, kLargestOutput)),
      outputHeight_(std::clamp(outputHeight, 0, kLargestOutput)),
      insets_{clampedInset(insets.top, outputHeight_), clampedInset(insets.right, outputWidth_),
              clampedInset(insets.bottom, outputHeight_), clampedInset(insets.left, outputWidth_)} {
  // The shorter side sets the scale: 1920x1080 with a scene height of 10 gives 108 pixels per
  // unit. If either side is 0 the scale is 0, which visible(), safe() and toScene() test before
  // dividing.
  pixelsPerUnit_ = static_cast<float>(std::min(outputWidth_, outputHeight_)) / kSceneHeight;
  content_ = {0.0f, 0.0f, static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
}

SceneRect Viewport::visible() const {
  if (pixelsPerUnit_ <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {0.0f, 0.0f, content_.width / pixelsPerUnit_, content_.height / pixelsPerUnit_};
}

SceneRect Viewport::safe() const {
  if (pixelsPerUnit_ <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  const float width = content_.width - insets_.left - insets_.right;
  const float height = content_.height - insets_.top - insets_.bottom;
  // Offset of the safe area's middle from the output's middle. With a width of 1000, a left inset
  // of 100 and no right one: 100 + 450 - 500 = 50 pixels to the right.
  const float centreX = insets_.left + width * 0.5f - content_.width * 0.5f;
  // Subtracted the other way round because scene y grows up: a top inset moves the centre down, to
  // a negative y.
  const float centreY = content_.height * 0.5f - (insets_.top + height * 0.5f);
  return {centreX / pixelsPerUnit_, centreY / pixelsPerUnit_, width / pixelsPerUnit_,
          height / pixelsPerUnit_};
}

PixelPoint Viewport::toPixels(float sceneX, float sceneY) const {
  return {content_.width * 0.5f + sceneX * pixelsPerUnit_,
          content_.height * 0.5f - sceneY * pixelsPerUnit_};
}

PixelRect Viewport::toPixels(const SceneRect& rect) const {
  // The top edge is the centre plus half the height, since the larger scene y is the smaller pixel
  // y.
  const PixelPoint topLeft =
      toPixels(rect.centreX - rect.width * 0.5f, rect.centreY + rect.height * 0.5f);
  return {topLeft.x, topLeft.y, rect.width * pixelsPerUnit_, rect.height * pixelsPerUnit_};
}

std::optional<ScenePoint> Viewport::toScene(float pixelX, float pixelY) const {
  if (pixelsPerUnit_ <= 0.0f) return std::nullopt;
  // The left and top edges belong to the output, the right and bottom ones don't: at width 1000,
  // 999.5 passes and 1000 doesn't. NaN is refused too.
  if (!(pixelX >= 0.0f && pixelX < content_.width)) return std::nullopt;
  if (!(pixelY >= 0.0f && pixelY < content_.height)) return std::nullopt;
  return ScenePoint{(pixelX - content_.width * 0.5f) / pixelsPerUnit_,
                    (content_.height * 0.5f - pixelY) / pixelsPerUnit_};
}

PixelRect screenRect(const Viewport& view, const GameObject& object) {
  const Vec3 centre = object.worldPosition();
  const Vec3 scale = object.worldScale();
  // A mirrored object has a negative scale; its rectangle still needs a positive size.
  return view.toPixels(SceneRect{centre.x, centre.y, std::fabs(scale.x), std::fabs(scale.y)});
}

}  // namespace tapgrid
