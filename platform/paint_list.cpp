// Resolving draw items into pixel commands: shape and picture geometry, and text placement.
#include "platform/paint_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/contrast.h"
#include "platform/text_layout.h"

namespace tapgrid {

namespace {

// Turns a draw list into paint commands measured in output pixels, keeping the order of the items.
// resolvePaintList() visits each item with one Resolver, which looks up its material or picture,
// passes colours through the palette and appends to the shared PaintList. Patterns are stored
// there only as a kind, an area and a colour; patternTriangles() works out their triangles when
// asked.
int roundToInt(float value) {
  return static_cast<int>(std::lround(value));
}

// Rounds the edges and takes the size from their difference, so boxes that share an edge still
// meet. A box from 0.4 to 10.7 becomes 0 to 11, and a neighbour starting at 10.7 starts at 11.
IntRect snapped(const PixelRect& rect) {
  const int left = roundToInt(rect.left);
  const int top = roundToInt(rect.top);
  return {left, top, roundToInt(rect.left + rect.width) - left,
          roundToInt(rect.top + rect.height) - top};
}

// How much of a tint covers the fill: a cell lit by it still shows its digit.
constexpr double kTintShare = 0.28;

// Holds references only, so the looks, view, metrics, palette and output list must outlive it.
class Resolver {
 public:
  Resolver(const LookBook& looks, const Viewport& view, TextMetrics& metrics, Palette& palette,
           PaintList& out)
      : looks_(looks), view_(view), metrics_(metrics), palette_(palette), out_(out) {}

  void operator()(const DrawShape& shape) {
    static const MaterialLook kUnknown{kUnknownMaterialColor, kUnknownMaterialColor, 0.0f};
    const MaterialLook* found = looks_.material(shape.material);
    const MaterialLook& registered = found != nullptr ? *found : kUnknown;
    // The colours as this theme paints them; what derives from them follows.
    const Rgb fill = palette_.theme() == Theme::dark && registered.darkFill
                         ? *registered.darkFill
                         : palette_(registered.fill);
    // The colours here are final for the theme, so darkFill is left unset and the code below must
    // not pass them through the palette again.
    const MaterialLook look{fill, palette_(registered.border), registered.borderWidth,
                            registered.pattern};
    const PixelRect rect = view_.toPixels(shape.rect);
    const float radius = view_.toPixels(shape.cornerRadius);
    PaintShape paint{snapRoundedBox(rect, radius), look.fill, std::nullopt};
    // Only paint.fill takes the tint; look.fill stays the resting colour that the border test and
    // the pressed ring use.
    if (shape.tint) paint.fill = mixColor(look.fill, palette_(*shape.tint), kTintShare);
    // A shape that rounds to no pixels is dropped together with its pattern.
    if (paint.box.rect.empty()) return;
    // Pressed wins over an outline when a shape has both. Each of the three branches appends
    // exactly one shape command.
    if (shape.pressed) {
      paintPressed(paint, rect, radius, look);
    } else if (shape.outline) {
      paintRing(paint, rect, radius, look, palette_(*shape.outline));
    } else {
      if (look.borderWidth > 0.0f && look.border != look.fill) {
        // A border thinner than a pixel would flicker in and out; keep it one pixel at least.
        const float border = std::max(view_.toPixels(look.borderWidth), 1.0f);
        const PixelRect inside{rect.left + border, rect.top + border, rect.width - 2.0f * border,
                               rect.height - 2.0f * border};
        // The inner radius shrinks by the border width, so both curves share a centre: radius 10
        // with a border of 3 gives 7. A border wider than the radius leaves square inner corners.
        paint.border =
            ShapeBorder{look.border, snapRoundedBox(inside, std::max(radius - border, 0.0f))};
      }
      out_.commands.emplace_back(paint);
    }
    // A pattern set on the shape replaces the material's, and one of kind none switches it off.
    const PatternMark pattern = shape.pattern.value_or(look.pattern);
    if (pattern.kind != Pattern::none) {
      // paintRing() sets the border through its reference to paint, so the pattern stays inside a
      // ring as well as inside a plain border.
      out_.commands.emplace_back(PaintPattern{
          pattern.kind, paint.border ? paint.border->inner : paint.box, palette_(pattern.color)});
    }
  }

  // A darker fill inside a ring that stands 3:1 from the resting fill.
  void paintPressed(PaintShape& paint, const PixelRect& rect, float radius,
                    const MaterialLook& look) {
    // Darkens the fill already tinted, while the ring colour comes from the untinted one.
    paint.fill = pressedFill(paint.fill);
    paintRing(paint, rect, radius, look, pressedInset(look.fill));
  }

  // The ring takes the place of the material's own border, at least as wide.
  void paintRing(PaintShape& paint, const PixelRect& rect, float radius, const MaterialLook& look,
                 Rgb color) {
    const float side = std::min(rect.width, rect.height);
    // A side of 100 pixels gives a ring of 8; a side of 20 would give 1.6, so the two-pixel floor
    // applies.
    const float ring = std::max({view_.toPixels(look.borderWidth), side * 0.08f, 2.0f});
    const PixelRect inside{rect.left + ring, rect.top + ring, rect.width - 2.0f * ring,
                           rect.height - 2.0f * ring};
    paint.border = ShapeBorder{color, snapRoundedBox(inside, std::max(radius - ring, 0.0f))};
    out_.commands.emplace_back(paint);
  }

  void operator()(const DrawPicture& picture) {
    const PictureLook* look = looks_.picture(picture.picture);
    if (look == nullptr) {
      reportMissing(picture.picture);
      return;
    }
    const PixelRect rect = view_.toPixels(picture.rect);
    const float centreX = rect.left + rect.width * 0.5f;
    const float centreY = rect.top + rect.height * 0.5f;
    if (look->disc) {
      const float diameter = std::min(rect.width, rect.height);
      // A radius of half the side makes the box a circle. In an 80 by 60 picture the disc is 60
      // across, with 10 pixels free on the left and right.
      const RoundedBox box =
          snapRoundedBox({centreX - diameter * 0.5f, centreY - diameter * 0.5f, diameter, diameter},
                         diameter * 0.5f);
      if (!box.rect.empty()) out_.commands.emplace_back(PaintDisc{box, palette_(*look->disc)});
    }
    const int size = roundToInt(look->glyphSize * rect.height);
    // The disc has been added by now, so a picture too small for its glyph still shows the disc.
    if (size < kSmallestTextPixels || look->glyph.empty()) return;
    // The item's ink recolours the glyph only; the disc keeps the colour of its look.
    out_.commands.emplace_back(PaintGlyph{look->glyph, centreX, centreY, size,
                                          palette_(picture.ink.value_or(look->color)), look->bold});
  }

  void operator()(const DrawText& text) {
    const int requested = roundToInt(view_.toPixels(text.lineHeight));
    if (requested < kSmallestTextPixels) return;
    const PixelRect rect = view_.toPixels(text.rect);
    const FittedText fitted =
        fitText(text.runs, rect.width, rect.height, requested, text.bold, metrics_);
    // All measuring from here on uses the fitted size, which need not be the requested one.
    const int size = fitted.pixelSize;
    const int skip = metrics_.lineSkip(size, text.bold);
    const int ascent = metrics_.ascent(size, text.bold);
    // The block of lines is centred in the box, even when it is taller than the box.
    const float blockTop =
        rect.top +
        (rect.height - static_cast<float>(skip) * static_cast<float>(fitted.lines.size())) * 0.5f;
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
      const LaidLine& line = fitted.lines[i];
      float left = rect.left;
      if (text.align == TextAlign::Centre) {
        left += (rect.width - static_cast<float>(line.width)) * 0.5f;
      } else if (text.align == TextAlign::Right) {
        left += rect.width - static_cast<float>(line.width);
      }
      int x = roundToInt(left);
      // Computed from the unrounded block top for each line, so rounding errors do not add up down
      // the block.
      const int top = roundToInt(blockTop + static_cast<float>(skip) * static_cast<float>(i));
      for (const TextRun& piece : line.pieces) {
        out_.commands.emplace_back(
            PaintText{piece.text, x, top, top + ascent, size, palette_(piece.color), text.bold});
        // Pieces follow one another by whole measured widths, so only the start of the line is
        // rounded.
        x += metrics_.width(piece.text, size, text.bold);
      }
    }
  }

 private:
  // Lists a name once however many items use it, in order of first use.
  void reportMissing(const std::string& name) {
    auto& missing = out_.missingPictures;
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
  }

  const LookBook& looks_;
  const Viewport& view_;
  TextMetrics& metrics_;
  Palette& palette_;
  PaintList& out_;
};

}  // namespace

// Negative sizes, as left by a border wider than its shape, become 0. The radius is held to half
// the shorter side: a 20 by 10 box asked for 8 gets 5.
RoundedBox snapRoundedBox(const PixelRect& rect, float radius) {
  IntRect box = snapped(rect);
  box.w = std::max(box.w, 0);
  box.h = std::max(box.h, 0);
  return {box, std::clamp(roundToInt(radius), 0, std::min(box.w, box.h) / 2)};
}

PaintList resolvePaintList(const DrawList& list, const LookBook& looks, const Viewport& view,
                           TextMetrics& metrics, Palette& palette) {
  PaintList paint;
  paint.width = view.outputWidth();
  paint.height = view.outputHeight();
  paint.content = snapped(view.content());
  paint.commands.reserve(list.size() + list.size() / 2);
  Resolver resolver(looks, view, metrics, palette, paint);
  for (const DrawItem& item : list) std::visit(resolver, item);
  return paint;
}

PaintList resolvePaintList(const DrawList& list, const LookBook& looks, const Viewport& view,
                           TextMetrics& metrics) {
  // The palette is taken by non-const reference, so it needs a named object; a default one serves
  // callers that have none.
  Palette light;
  return resolvePaintList(list, looks, view, metrics, light);
}

namespace {

// A convex polygon of a few corners: a rectangle cut by two lines has six at most.
struct Polygon {
  std::array<PixelPoint, 8> points{};
  std::size_t size = 0;
  void push(PixelPoint p) {
    // Points beyond the eighth are dropped, so raise the array size before cutting with more
    // lines.
    if (size < points.size()) points[size++] = p;
  }
};

// The part of `polygon` where a·x + b·y <= limit (one step of Sutherland-Hodgman).
Polygon clipped(const Polygon& polygon, float a, float b, float limit) {
  Polygon out;
  const auto side = [&](const PixelPoint& p) { return a * p.x + b * p.y - limit; };
  for (std::size_t i = 0; i < polygon.size; ++i) {
    const PixelPoint& from = polygon.points[i];
    const PixelPoint& to = polygon.points[(i + 1) % polygon.size];
    const float sFrom = side(from);
    const float sTo = side(to);
    if (sFrom <= 0.0f) out.push(from);
    // Strict signs on both sides: a corner exactly on the line was already kept as a corner and
    // must not be added again as a crossing.
    if ((sFrom < 0.0f && sTo > 0.0f) || (sFrom > 0.0f && sTo < 0.0f)) {
      // The share of the way to the crossing: sides of -2 and 6 give -2 / -8 = 0.25.
      const float t = sFrom / (sFrom - sTo);
      out.push({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  return out;
}

// Works for convex polygons only. A polygon of n corners gives n - 2 triangles, and one with fewer
// than three gives none.
void addFan(const Polygon& polygon, std::vector<PixelTriangle>& out) {
  for (std::size_t i = 1; i + 1 < polygon.size; ++i) {
    out.push_back({polygon.points[0], polygon.points[i], polygon.points[i + 1]});
  }
}

void addRect(float left, float top, float right, float bottom, std::vector<PixelTriangle>& out) {
  addFan({{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, 4}, out);
}

}  // namespace

std::vector<PixelTriangle> patternTriangles(const PaintPattern& pattern) {
  std::vector<PixelTriangle> triangles;
  const IntRect& box = pattern.area.rect;
  if (box.empty()) return triangles;
  // Far enough in that a rounded corner never cuts into the ink.
  const float inset = 0.3f * static_cast<float>(pattern.area.radius);
  const float left = static_cast<float>(box.x) + inset;
  const float top = static_cast<float>(box.y) + inset;
  const float right = static_cast<float>(box.x + box.w) - inset;
  const float bottom = static_cast<float>(box.y + box.h) - inset;
  if (right <= left || bottom <= top) return triangles;
  const float side = static_cast<float>(std::min(box.w, box.h));
  switch (pattern.kind) {
    case Pattern::none:
      break;
    case Pattern::hatch: {
      // Stripes rising to the right, a fifth of their period wide, two pixels at least.
      const float period = std::max(side * 0.2f, 6.0f);
      // The band is measured along x + y, which grows by the square root of 2 per pixel across the
      // stripe. For a side of 60 the period is 12 and the stripe 3.6 pixels thick.
      const float width = std::max(period * 0.3f, 2.0f) * std::sqrt(2.0f);
      const Polygon area{{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, 4};
      // A stripe has six corners at most, hence four triangles each.
      triangles.reserve(static_cast<std::size_t>((right + bottom - left - top) / period + 1) * 4);
      for (float start = left + top; start < right + bottom; start += period) {
        // start <= x + y <= start + width
        addFan(clipped(clipped(area, 1.0f, 1.0f, start + width), -1.0f, -1.0f, -start), triangles);
      }
      break;
    }
    case Pattern::corner: {
      // A right-angled triangle in the top right corner of the inset area; a side of 50 gives legs
      // of 12.
      const float leg = side * 0.24f;
      triangles.push_back({{right - leg, top}, {right, top}, {right, top + leg}});
      break;
    }
    case Pattern::underline: {
      const float width = static_cast<float>(box.w);
      const float height = static_cast<float>(box.h);
      const float x = static_cast<float>(box.x);
      const float y = static_cast<float>(box.y);
      // Measured on the whole box, not the inset area: in a box of 100 by 100 the bar runs from 22
      // to 78 across and from 85 to 92 down.
      addRect(x + width * 0.22f, y + height * 0.85f, x + width * 0.78f, y + height * 0.92f,
              triangles);
      break;
    }
  }
  return triangles;
}

}  // namespace tapgrid
