// Each paint command is one call into JavaScript; a frame holds a few hundred at most.
#include "web/canvas_painter.h"

#include <variant>
#include <vector>

#include "web/page_bridge.h"

namespace tapgrid {

namespace {

// Turns a paint list into drawing calls on the page. paint first warns of missing pictures, then
// begins the frame, then sends each command through CommandPainter, whose overloads choose the
// matching JavaScript call. Colours pass through packed, which puts red, green and blue into one
// number: 255, 128, 0 becomes 0xFF8000.
int packed(Rgb color) {
  return (color.r << 16) | (color.g << 8) | color.b;
}

void fill(const RoundedBox& box, Rgb color) {
  if (box.rect.empty()) return;
  js_rounded_box(box.rect.x, box.rect.y, box.rect.w, box.rect.h, box.radius, packed(color));
}

struct CommandPainter {
  void operator()(const PaintShape& shape) const {
    if (!shape.border) {
      fill(shape.box, shape.fill);
      return;
    }
    // The border is the whole box filled in the border's colour with the inner box laid over it;
    // in the other order it would hide the fill. An empty inner box leaves just the border colour.
    fill(shape.box, shape.border->color);
    fill(shape.border->inner, shape.fill);
  }
  void operator()(const PaintDisc& disc) const {
    const IntRect& r = disc.box.rect;
    if (r.empty()) return;
    // Halved in floating point, so odd sizes keep their true centre: x 10 and width 25 give centre
    // 22.5 and radius 12.5. The radius comes from the width alone.
    js_disc(r.x + r.w * 0.5, r.y + r.h * 0.5, r.w * 0.5, packed(disc.color));
  }
  void operator()(const PaintGlyph& glyph) const {
    if (glyph.glyph.empty() || glyph.pixelSize <= 0) return;
    js_glyph(glyph.glyph.c_str(), glyph.centreX, glyph.centreY, glyph.pixelSize, glyph.bold ? 1 : 0,
             packed(glyph.color));
  }
  void operator()(const PaintPattern& pattern) const {
    const std::vector<PixelTriangle> triangles = patternTriangles(pattern);
    if (triangles.empty()) return;
    std::vector<float> points;
    // Three corners of two coordinates each. The call below takes the number of triangles, not of
    // floats: 2 triangles mean 12 floats and a count of 2.
    points.reserve(triangles.size() * 6);
    for (const PixelTriangle& t : triangles) {
      for (const PixelPoint& p : {t.a, t.b, t.c}) {
        points.push_back(p.x);
        points.push_back(p.y);
      }
    }
    js_triangles(points.data(), static_cast<int>(triangles.size()), packed(pattern.color));
  }
  void operator()(const PaintText& text) const {
    if (text.text.empty() || text.pixelSize <= 0) return;
    js_text(text.text.c_str(), text.x, text.baseline, text.pixelSize, text.bold ? 1 : 0,
            packed(text.color));
  }
};

}  // namespace

void CanvasPainter::paint(const PaintList& frame) {
  reportMissing(frame);
  const IntRect& content = frame.content;
  js_begin_frame(frame.width, frame.height, packed(frame.background), content.x, content.y,
                 content.w, content.h);
  // Sent in list order, so a later command paints over an earlier one where they overlap.
  for (const PaintCommand& command : frame.commands) std::visit(CommandPainter{}, command);
}

void CanvasPainter::reportMissing(const PaintList& frame) {
  for (const std::string& name : frame.missingPictures) {
    // True only when the name is new, so a picture missing from frame after frame is reported once
    // per painter.
    if (reportedPictures_.insert(name).second) {
      const std::string line = "tapgrid: no look is registered for the picture \"" + name + "\"";
      js_console_warn(line.c_str());
    }
  }
}

}  // namespace tapgrid
