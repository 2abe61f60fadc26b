// The draw list: what a front end paints for the active scene, back to front, in scene units.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color_text.h"
#include "platform/pattern.h"
#include "platform/visuals.h"

namespace tapgrid {

class Scene;

struct SceneRect {
  float centreX = 0.0f;
  float centreY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct DrawShape {
  SceneRect rect;
  std::string material;
  float cornerRadius = 0.0f;
  bool pressed = false;
  std::optional<Rgb> tint = std::nullopt;             // blended over the fill
  std::optional<Rgb> outline = std::nullopt;          // a ring inside the edge
  std::optional<PatternMark> pattern = std::nullopt;  // instead of the look's
};

struct DrawPicture {
  SceneRect rect;
  std::string picture;
  std::optional<Rgb> ink = std::nullopt;  // instead of the look's glyph colour
};

struct DrawText {
  SceneRect rect;
  std::vector<TextRun> runs;
  float lineHeight = 0.0f;  // scene units
  TextAlign align = TextAlign::Centre;
  bool bold = false;
};

// One thing to paint; std::visit or std::get_if tells which.
using DrawItem = std::variant<DrawShape, DrawPicture, DrawText>;

using DrawList = std::vector<DrawItem>;

// Farther objects (larger z) first; on equal z, earlier-created first. Within one
// object: its shape, then its picture, then its text.
DrawList buildDrawList(const Scene& scene);

}  // namespace tapgrid
