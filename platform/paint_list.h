// The paint list: a draw list resolved for one output size into pixel commands, so that
// every front end paints the same boxes, discs, glyphs and text runs with no layout of its own.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/color_text.h"
#include "platform/draw_list.h"
#include "platform/looks.h"
#include "platform/pattern.h"
#include "platform/text_metrics.h"
#include "platform/theme.h"
#include "platform/viewport.h"

namespace tapgrid {

// Output pixels: x grows right, y grows down.
struct IntRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

// A rectangle on whole pixels with rounded corners; the radius is at most half the
// shorter side. An empty rect paints nothing.
struct RoundedBox {
  IntRect rect;
  int radius = 0;
  friend bool operator==(const RoundedBox&, const RoundedBox&) = default;
};

// Edges snap to the nearest pixel, so straight edges stay sharp and neighbours meet
// without seams; the radius rounds to whole pixels and is clamped.
RoundedBox snapRoundedBox(const PixelRect& rect, float radius);

// The bars around the scene.
inline constexpr Rgb kLetterboxColor{0x1b, 0x1d, 0x21};
// A shape whose material has no registered look: visible, so the omission shows.
inline constexpr Rgb kUnknownMaterialColor{0x9a, 0xa0, 0xa6};

struct ShapeBorder {
  Rgb color;
  // Where the fill goes, inside the border; empty when the border fills the whole shape.
  RoundedBox inner;
  friend bool operator==(const ShapeBorder&, const ShapeBorder&) = default;
};

// A rounded rectangle. Without a border, `box` is filled with `fill`. With one, `box` is
// filled with the border colour and then `border->inner` with `fill`.
struct PaintShape {
  RoundedBox box;
  Rgb fill;
  std::optional<ShapeBorder> border;
  friend bool operator==(const PaintShape&, const PaintShape&) = default;
};

// A filled circle (the disc behind a picture's glyph), inscribed in `box`, whose radius is
// half its side.
struct PaintDisc {
  RoundedBox box;
  Rgb color;
  friend bool operator==(const PaintDisc&, const PaintDisc&) = default;
};

// A picture's glyph. Centre its ink (the pixels it covers, not its font box) on the point:
// a lone digit centred by its font box would sit high, above the room for descenders.
struct PaintGlyph {
  std::string glyph;
  float centreX = 0.0f;
  float centreY = 0.0f;
  int pixelSize = 0;
  Rgb color;
  bool bold = true;
  friend bool operator==(const PaintGlyph&, const PaintGlyph&) = default;
};

// A run of text in one colour, at one size, on one line. Its line box starts at (x, top);
// `baseline` is `top` plus the font's ascent, for front ends that place text by baseline.
struct PaintText {
  std::string text;
  int x = 0;
  int top = 0;
  int baseline = 0;
  int pixelSize = 0;
  Rgb color;
  bool bold = false;
  friend bool operator==(const PaintText&, const PaintText&) = default;
};

// A pattern over a shape's fill, painted as the solid triangles patternTriangles gives,
// so every front end draws the same stripes. `area` is the fill's box.
struct PaintPattern {
  Pattern kind = Pattern::none;
  RoundedBox area;
  Rgb color;
  friend bool operator==(const PaintPattern&, const PaintPattern&) = default;
};

struct PixelTriangle {
  PixelPoint a;
  PixelPoint b;
  PixelPoint c;
};

// The pattern's ink as triangles, inside the area and clear of its rounded corners.
std::vector<PixelTriangle> patternTriangles(const PaintPattern& pattern);

using PaintCommand = std::variant<PaintShape, PaintDisc, PaintGlyph, PaintText, PaintPattern>;

// One frame. Fill the whole output with `background`, clip to `content`, then paint the
// commands in order (back to front).
struct PaintList {
  int width = 0;  // the output, in pixels
  int height = 0;
  Rgb background = kLetterboxColor;
  IntRect content;  // the scene's area between the bars
  std::vector<PaintCommand> commands;
  // Pictures drawn without a registered look, each named once: the front end reports them.
  std::vector<std::string> missingPictures;
};

// Everything a front end needs to paint the draw list at the viewport's output size.
// Text is measured with `metrics`, the front end's own font. Every colour painted passes
// through `palette` (the theme) before shades are derived from it.
PaintList resolvePaintList(const DrawList& list, const LookBook& looks, const Viewport& view,
                           TextMetrics& metrics, Palette& palette);
// In the light theme.
PaintList resolvePaintList(const DrawList& list, const LookBook& looks, const Viewport& view,
                           TextMetrics& metrics);

}  // namespace tapgrid
