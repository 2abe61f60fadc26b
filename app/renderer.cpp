// Draw list painting: rounded shapes, code-drawn pictures and crisp text.
#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/rounded_rect.h"
#include "app/text_layout.h"

namespace tapgrid {

namespace {

// Text smaller than this many pixels cannot be read; it is left out.
constexpr int kSmallestText = 2;
// Wrapped text too tall for its box shrinks, down to this share of its size.
constexpr float kMinimumShrink = 0.6f;
// Larger circles are drawn from this one, scaled; it bounds the memory of one disc.
constexpr int kLargestCircle = 512;
constexpr std::size_t kCircleCapacity = 32;

SurfacePtr discSurface(int radius) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface || SDL_LockSurface(surface.get()) != 0) return nullptr;
  const float r = static_cast<float>(radius);
  for (int y = 0; y < 2 * radius; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < 2 * radius; ++x) {
      // Coverage from the distance of the pixel centre to the rim: a one-pixel soft edge.
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      const float coverage = std::clamp(r - distance + 0.5f, 0.0f, 1.0f);
      const auto alpha = static_cast<Uint32>(std::lround(coverage * 255.0f));
      row[x] = (alpha << 24) | 0x00ffffffu;
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

int roundToInt(float value) {
  return static_cast<int>(std::lround(value));
}

SDL_Rect roundedOut(const PixelRect& rect) {
  const int left = roundToInt(rect.left);
  const int top = roundToInt(rect.top);
  return {left, top, roundToInt(rect.left + rect.width) - left,
          roundToInt(rect.top + rect.height) - top};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(renderer), circles_(kCircleCapacity) {}

void FrameRenderer::invalidate() {
  text_.clear();
  circles_.clear();
}

Viewport FrameRenderer::viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Viewport(width, height);
}

void FrameRenderer::draw(const DrawList& list, const LookBook& looks) {
  const Viewport view = viewport();
  if (view.outputWidth() != outputWidth_ || view.outputHeight() != outputHeight_) {
    // Text is rasterised for one size; at another it would be scaled and blurred.
    invalidate();
    outputWidth_ = view.outputWidth();
    outputHeight_ = view.outputHeight();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect content = roundedOut(view.content());
  SDL_RenderSetClipRect(renderer_, &content);
  for (const DrawItem& item : list) {
    if (const auto* shape = std::get_if<DrawShape>(&item)) drawShape(*shape, looks, view);
    if (const auto* picture = std::get_if<DrawPicture>(&item)) drawPicture(*picture, looks, view);
    if (const auto* text = std::get_if<DrawText>(&item)) drawText(*text, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::drawShape(const DrawShape& shape, const LookBook& looks, const Viewport& view) {
  const MaterialLook* found = looks.material(shape.material);
  const MaterialLook look =
      found != nullptr ? *found : MaterialLook{kUnknownMaterialColor, kUnknownMaterialColor, 0.0f};
  const PixelRect rect = view.toPixels(shape.rect);
  const float radius = view.toPixels(shape.cornerRadius);
  if (look.borderWidth <= 0.0f || look.border == look.fill) {
    fillRoundedRect(rect, radius, look.fill);
    return;
  }
  // A border thinner than a pixel would flicker in and out; keep it one pixel at least.
  const float border = std::max(view.toPixels(look.borderWidth), 1.0f);
  fillRoundedRect(rect, radius, look.border);
  const PixelRect inside{rect.left + border, rect.top + border, rect.width - 2.0f * border,
                         rect.height - 2.0f * border};
  fillRoundedRect(inside, std::max(radius - border, 0.0f), look.fill);
}

void FrameRenderer::drawPicture(const DrawPicture& picture, const LookBook& looks,
                                const Viewport& view) {
  const PictureLook* look = looks.picture(picture.picture);
  if (look == nullptr) {
    if (reportedPictures_.insert(picture.picture).second) {
      std::cerr << "tapgrid: no look is registered for the picture \"" << picture.picture << "\""
                << std::endl;
    }
    return;
  }
  const PixelRect rect = view.toPixels(picture.rect);
  const float centreX = rect.left + rect.width * 0.5f;
  const float centreY = rect.top + rect.height * 0.5f;
  if (look->disc) {
    const float diameter = std::min(rect.width, rect.height);
    fillRoundedRect({centreX - diameter * 0.5f, centreY - diameter * 0.5f, diameter, diameter},
                    diameter * 0.5f, *look->disc);
  }
  const int size = roundToInt(look->glyphSize * rect.height);
  if (size < kSmallestText) return;
  if (const RenderedText* glyph = text_.render(look->glyph, size, look->color, look->bold)) {
    // Centre the ink, not the font box: a lone glyph would sit high above its descender space.
    copyAt(*glyph, roundToInt(centreX - glyph->ink.x - glyph->ink.w * 0.5f),
           roundToInt(centreY - glyph->ink.y - glyph->ink.h * 0.5f));
  }
}

FrameRenderer::FittedText FrameRenderer::fitText(const DrawText& text, const PixelRect& rect,
                                                 int size) {
  const auto layout = [&](int pixelSize) {
    return layoutText(
        text.runs, static_cast<int>(std::floor(rect.width)),
        [&](const std::string& piece) { return text_.measure(piece, pixelSize, text.bold); });
  };
  std::size_t givenLines = 1;
  for (const TextRun& run : text.runs) {
    givenLines += static_cast<std::size_t>(std::count(run.text.begin(), run.text.end(), '\n'));
  }
  // Wrapped text that spills out of its box steps down in size, within reason.
  const int smallest =
      std::max(kSmallestText, roundToInt(static_cast<float>(size) * kMinimumShrink));
  FittedText fitted{size, layout(size)};
  while (fitted.lines.size() > givenLines && fitted.size > smallest &&
         static_cast<float>(text_.lineSkip(fitted.size, text.bold)) *
                 static_cast<float>(fitted.lines.size()) >
             rect.height) {
    --fitted.size;
    fitted.lines = layout(fitted.size);
  }
  return fitted;
}

void FrameRenderer::drawText(const DrawText& text, const Viewport& view) {
  const int requested = roundToInt(view.toPixels(text.lineHeight));
  if (requested < kSmallestText) return;
  const PixelRect rect = view.toPixels(text.rect);
  const FittedText fitted = fitText(text, rect, requested);
  const int size = fitted.size;
  const int skip = text_.lineSkip(size, text.bold);
  const float blockTop =
      rect.top +
      (rect.height - static_cast<float>(skip) * static_cast<float>(fitted.lines.size())) * 0.5f;
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    const LaidLine& line = fitted.lines[i];
    float left = rect.left;
    if (text.align == TextAlign::Centre)
      left += (rect.width - static_cast<float>(line.width)) * 0.5f;
    if (text.align == TextAlign::Right) left += rect.width - static_cast<float>(line.width);
    int x = roundToInt(left);
    const int y = roundToInt(blockTop + static_cast<float>(skip) * static_cast<float>(i));
    for (const TextRun& piece : line.pieces) {
      if (const RenderedText* rendered = text_.render(piece.text, size, piece.color, text.bold)) {
        copyAt(*rendered, x, y);
      }
      x += text_.measure(piece.text, size, text.bold);
    }
  }
}

void FrameRenderer::copyAt(const RenderedText& rendered, int x, int y) {
  // One texel to one pixel: scaled text would be blurred or blocky.
  const SDL_Rect target{x, y, rendered.width, rendered.height};
  SDL_RenderCopy(renderer_, rendered.texture.get(), nullptr, &target);
}

void FrameRenderer::fillRoundedRect(const PixelRect& rect, float radius, Rgb color) {
  const RoundedRectPieces pieces = roundedRectPieces(rect, radius);
  if (pieces.bounds.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  for (const IntRect& band : pieces.bands) {
    // Never hand SDL an empty rectangle: some renderers draw those as lines.
    if (band.empty()) continue;
    const SDL_Rect target{band.x, band.y, band.w, band.h};
    SDL_RenderFillRect(renderer_, &target);
  }
  const int r = pieces.radius;
  SDL_Texture* disc = r > 0 ? circle(r) : nullptr;
  if (disc == nullptr) return;
  int size = 0;
  SDL_QueryTexture(disc, nullptr, nullptr, &size, nullptr);
  const int half = size / 2;
  const SDL_Rect quarters[4] = {
      {0, 0, half, half}, {half, 0, half, half}, {half, half, half, half}, {0, half, half, half}};
  SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
  for (int i = 0; i < 4; ++i) {
    const IntRect& corner = pieces.corners[static_cast<std::size_t>(i)];
    const SDL_Rect target{corner.x, corner.y, corner.w, corner.h};
    SDL_RenderCopy(renderer_, disc, &quarters[i], &target);
  }
}

SDL_Texture* FrameRenderer::circle(int radius) {
  radius = std::min(radius, kLargestCircle);
  if (TexturePtr* found = circles_.find(radius)) return found->get();
  const SurfacePtr surface = discSurface(radius);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return circles_.put(radius, std::move(texture)).get();
}

}  // namespace tapgrid
