// Resolving draw items into pixel commands: shape and picture geometry, and text placement.
#include "platform/paint_list.h"

#include <algorithm>
#include <cmath>

#include "platform/contrast.h"
#include "platform/text_layout.h"

namespace tapgrid {

namespace {

int roundToInt(float value) {
  return static_cast<int>(std::lround(value));
}

IntRect snapped(const PixelRect& rect) {
  const int left = roundToInt(rect.left);
  const int top = roundToInt(rect.top);
  return {left, top, roundToInt(rect.left + rect.width) - left,
          roundToInt(rect.top + rect.height) - top};
}

// How much of a tint covers the fill: a cell lit by it still shows its digit.
constexpr double kTintShare = 0.28;

class Resolver {
 public:
  Resolver(const LookBook& looks, const Viewport& view, TextMetrics& metrics, PaintList& out)
      : looks_(looks), view_(view), metrics_(metrics), out_(out) {}

  void operator()(const DrawShape& shape) {
    const MaterialLook* found = looks_.material(shape.material);
    const MaterialLook look =
        found != nullptr ? *found
                         : MaterialLook{kUnknownMaterialColor, kUnknownMaterialColor, 0.0f};
    const PixelRect rect = view_.toPixels(shape.rect);
    const float radius = view_.toPixels(shape.cornerRadius);
    PaintShape paint{snapRoundedBox(rect, radius), look.fill, std::nullopt};
    if (shape.tint) paint.fill = mixColor(look.fill, *shape.tint, kTintShare);
    if (paint.box.rect.empty()) return;
    if (shape.pressed) {
      paintPressed(paint, rect, radius, look);
      return;
    }
    if (shape.outline) {
      paintRing(paint, rect, radius, look, *shape.outline);
      return;
    }
    if (look.borderWidth > 0.0f && look.border != look.fill) {
      // A border thinner than a pixel would flicker in and out; keep it one pixel at least.
      const float border = std::max(view_.toPixels(look.borderWidth), 1.0f);
      const PixelRect inside{rect.left + border, rect.top + border, rect.width - 2.0f * border,
                             rect.height - 2.0f * border};
      paint.border =
          ShapeBorder{look.border, snapRoundedBox(inside, std::max(radius - border, 0.0f))};
    }
    out_.commands.emplace_back(paint);
  }

  // A darker fill inside a ring that stands 3:1 from the resting fill.
  void paintPressed(PaintShape& paint, const PixelRect& rect, float radius,
                    const MaterialLook& look) {
    paint.fill = pressedFill(paint.fill);
    paintRing(paint, rect, radius, look, pressedInset(look.fill));
  }

  // The ring takes the place of the material's own border, at least as wide.
  void paintRing(PaintShape& paint, const PixelRect& rect, float radius, const MaterialLook& look,
                 Rgb color) {
    const float side = std::min(rect.width, rect.height);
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
      const RoundedBox box =
          snapRoundedBox({centreX - diameter * 0.5f, centreY - diameter * 0.5f, diameter, diameter},
                         diameter * 0.5f);
      if (!box.rect.empty()) out_.commands.emplace_back(PaintDisc{box, *look->disc});
    }
    const int size = roundToInt(look->glyphSize * rect.height);
    if (size < kSmallestTextPixels || look->glyph.empty()) return;
    out_.commands.emplace_back(PaintGlyph{look->glyph, centreX, centreY, size,
                                          picture.ink.value_or(look->color), look->bold});
  }

  void operator()(const DrawText& text) {
    const int requested = roundToInt(view_.toPixels(text.lineHeight));
    if (requested < kSmallestTextPixels) return;
    const PixelRect rect = view_.toPixels(text.rect);
    const FittedText fitted =
        fitText(text.runs, rect.width, rect.height, requested, text.bold, metrics_);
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
      const int top = roundToInt(blockTop + static_cast<float>(skip) * static_cast<float>(i));
      for (const TextRun& piece : line.pieces) {
        out_.commands.emplace_back(
            PaintText{piece.text, x, top, top + ascent, size, piece.color, text.bold});
        x += metrics_.width(piece.text, size, text.bold);
      }
    }
  }

 private:
  void reportMissing(const std::string& name) {
    auto& missing = out_.missingPictures;
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
  }

  const LookBook& looks_;
  const Viewport& view_;
  TextMetrics& metrics_;
  PaintList& out_;
};

}  // namespace

RoundedBox snapRoundedBox(const PixelRect& rect, float radius) {
  IntRect box = snapped(rect);
  box.w = std::max(box.w, 0);
  box.h = std::max(box.h, 0);
  return {box, std::clamp(roundToInt(radius), 0, std::min(box.w, box.h) / 2)};
}

PaintList resolvePaintList(const DrawList& list, const LookBook& looks, const Viewport& view,
                           TextMetrics& metrics) {
  PaintList paint;
  paint.width = view.outputWidth();
  paint.height = view.outputHeight();
  paint.content = snapped(view.content());
  paint.commands.reserve(list.size() + list.size() / 2);
  Resolver resolver(looks, view, metrics, paint);
  for (const DrawItem& item : list) std::visit(resolver, item);
  return paint;
}

}  // namespace tapgrid
