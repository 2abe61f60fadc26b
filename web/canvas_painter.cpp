// Each paint command is one call into JavaScript; a frame holds a few hundred at most.
#include "web/canvas_painter.h"

#include <emscripten.h>

#include <variant>

namespace tapgrid {

namespace {

int packed(Rgb color) {
  return (color.r << 16) | (color.g << 8) | color.b;
}

EM_JS(void, js_begin_frame, (int width, int height, int background, int x, int y, int w, int h), {
  const context = Module["tapgridContext"];
  context.restore();
  context.save();
  context.fillStyle = Module["tapgridColor"](background);
  context.fillRect(0, 0, width, height);
  context.beginPath();
  context.rect(x, y, w, h);
  context.clip();
});

EM_JS(void, js_rounded_box, (int x, int y, int w, int h, int radius, int color), {
  const context = Module["tapgridContext"];
  context.fillStyle = Module["tapgridColor"](color);
  context.beginPath();
  if (radius <= 0) {
    context.rect(x, y, w, h);
  } else {
    context.moveTo(x + radius, y);
    context.arcTo(x + w, y, x + w, y + h, radius);
    context.arcTo(x + w, y + h, x, y + h, radius);
    context.arcTo(x, y + h, x, y, radius);
    context.arcTo(x, y, x + w, y, radius);
    context.closePath();
  }
  context.fill();
});

EM_JS(void, js_disc, (double centreX, double centreY, double radius, int color), {
  const context = Module["tapgridContext"];
  context.fillStyle = Module["tapgridColor"](color);
  context.beginPath();
  context.arc(centreX, centreY, radius, 0, 2 * Math.PI);
  context.fill();
});

// Centres the glyph's ink, not its font box, on the point.
EM_JS(void, js_glyph,
      (const char* glyph, double centreX, double centreY, int pixelSize, int bold, int color), {
        const context = Module["tapgridContext"];
        const text = UTF8ToString(glyph);
        context.font = Module["tapgridFont"](pixelSize, bold);
        context.fillStyle = Module["tapgridColor"](color);
        const ink = context.measureText(text);
        const x = centreX - (ink.actualBoundingBoxRight - ink.actualBoundingBoxLeft) / 2;
        const y = centreY + (ink.actualBoundingBoxAscent - ink.actualBoundingBoxDescent) / 2;
        context.fillText(text, x, y);
      });

EM_JS(void, js_text, (const char* text, int x, int baseline, int pixelSize, int bold, int color), {
  const context = Module["tapgridContext"];
  context.font = Module["tapgridFont"](pixelSize, bold);
  context.fillStyle = Module["tapgridColor"](color);
  context.fillText(UTF8ToString(text), x, baseline);
});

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
    fill(shape.box, shape.border->color);
    fill(shape.border->inner, shape.fill);
  }
  void operator()(const PaintDisc& disc) const {
    const IntRect& r = disc.box.rect;
    if (r.empty()) return;
    js_disc(r.x + r.w * 0.5, r.y + r.h * 0.5, r.w * 0.5, packed(disc.color));
  }
  void operator()(const PaintGlyph& glyph) const {
    if (glyph.glyph.empty() || glyph.pixelSize <= 0) return;
    js_glyph(glyph.glyph.c_str(), glyph.centreX, glyph.centreY, glyph.pixelSize, glyph.bold ? 1 : 0,
             packed(glyph.color));
  }
  void operator()(const PaintText& text) const {
    if (text.text.empty() || text.pixelSize <= 0) return;
    js_text(text.text.c_str(), text.x, text.baseline, text.pixelSize, text.bold ? 1 : 0,
            packed(text.color));
  }
};

EM_JS(void, js_warn, (const char* line), { console.warn(UTF8ToString(line)); });

}  // namespace

void CanvasPainter::paint(const PaintList& frame) {
  reportMissing(frame);
  const IntRect& content = frame.content;
  js_begin_frame(frame.width, frame.height, packed(frame.background), content.x, content.y,
                 content.w, content.h);
  for (const PaintCommand& command : frame.commands) std::visit(CommandPainter{}, command);
}

void CanvasPainter::reportMissing(const PaintList& frame) {
  for (const std::string& name : frame.missingPictures) {
    if (reportedPictures_.insert(name).second) {
      const std::string line = "tapgrid: no look is registered for the picture \"" + name + "\"";
      js_warn(line.c_str());
    }
  }
}

}  // namespace tapgrid
