// The transform between scene units and output pixels: the scene fills the whole output.
#pragma once

#include <optional>

#include "platform/draw_list.h"

namespace tapgrid {

class GameObject;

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

// What a phone's notch, rounded corners and home bar cover, in output pixels.
struct SafeInsets {
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
};

// The output's shorter side is 10 scene units, centred on the origin, so a 16:9 output
// shows exactly the 16:9 stage the scenes were built in, and any other shape shows more
// of the scene across its longer side. Pixels grow right and down; scene units grow right
// and up from the centre.
class Viewport {
 public:
  Viewport(int outputWidth, int outputHeight, SafeInsets insets = {});

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The area the scene covers, in pixels: all of the output.
  const PixelRect& content() const { return content_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  const SafeInsets& insets() const { return insets_; }
  // What the output shows, and the part of it clear of the insets, in scene units.
  SceneRect visible() const;
  SceneRect safe() const;

  PixelPoint toPixels(float sceneX, float sceneY) const;
  PixelRect toPixels(const SceneRect& rect) const;
  float toPixels(float sceneLength) const { return sceneLength * pixelsPerUnit_; }
  // No point outside the output, nor for an output of no size.
  std::optional<ScenePoint> toScene(float pixelX, float pixelY) const;

 private:
  int outputWidth_;
  int outputHeight_;
  SafeInsets insets_;
  float pixelsPerUnit_;
  PixelRect content_;
};

// Where an object's tap area (its world rectangle) is on the output, in output pixels.
PixelRect screenRect(const Viewport& view, const GameObject& object);

}  // namespace tapgrid
