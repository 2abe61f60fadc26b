// Paint list painting with SDL: rounded boxes from bands and cached disc quarters,
// glyphs and text rasterised at the size they are shown.
#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/rounded_rect.h"

namespace tapgrid {

namespace {

// Larger circles are drawn from this one, scaled; it bounds the memory of one disc.
constexpr int kLargestCircle = 512;
constexpr std::size_t kCircleCapacity = 32;

// Makes a square of side 2 * radius, so each quarter is exactly radius x radius. Returns null when
// the surface cannot be made or locked.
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
      // With radius 10, a centre 9.5 from the middle gets coverage 1, one at 10 gets 0.5 (alpha
      // 128), and one at 10.5 gets 0.
      const float coverage = std::clamp(r - distance + 0.5f, 0.0f, 1.0f);
      const auto alpha = static_cast<Uint32>(std::lround(coverage * 255.0f));
      // The colour stays white even where alpha is 0, so scaling with a linear filter does not
      // darken the rim, and a colour modulation turns white into exactly the colour asked for.
      row[x] = (alpha << 24) | 0x00ffffffu;
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

SDL_Rect sdlRect(const IntRect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

// The renderer is borrowed, not owned, and must outlive this object, whose cached textures belong
// to it.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(renderer), circles_(kCircleCapacity) {}

// The names in reportedPictures_ are kept, so dropping textures does not repeat old messages.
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

void FrameRenderer::draw(const DrawList& list, const LookBook& looks, Theme theme) {
  const Viewport view = viewport();
  // The stored size starts at -1 x -1, so the first frame takes this branch too, with nothing yet
  // to drop.
  if (view.outputWidth() != outputWidth_ || view.outputHeight() != outputHeight_) {
    // Text is rasterised for one size; at another it would be scaled and blurred.
    invalidate();
    outputWidth_ = view.outputWidth();
    outputHeight_ = view.outputHeight();
  }
  // Comes before resolvePaintList, which is already handed the text cache for this frame.
  text_.beginFrame();
  const PaintList frame =
      resolvePaintList(list, looks, view, text_, theme == Theme::dark ? dark_ : light_);
  reportMissing(frame.missingPictures);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, frame.background.r, frame.background.g, frame.background.b,
                         255);
  // The background fills the whole output, letterbox bars included; the clip set next keeps the
  // commands inside the content area.
  SDL_RenderClear(renderer_);
  const SDL_Rect content = sdlRect(frame.content);
  SDL_RenderSetClipRect(renderer_, &content);
  for (const PaintCommand& command : frame.commands) {
    // Picks the paint overload by the command's type. Commands run in list order, so later ones
    // cover earlier ones.
    std::visit([this](const auto& item) { paint(item); }, command);
  }
  // Lifts the clip so it does not carry over to whatever the caller draws next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::reportMissing(const std::vector<std::string>& pictures) {
  for (const std::string& name : pictures) {
    // The insert succeeds only for a new name, so a missing picture is reported once and not on
    // every frame.
    if (reportedPictures_.insert(name).second) {
      std::cerr << "tapgrid: no look is registered for the picture \"" << name << "\"" << std::endl;
    }
  }
}

void FrameRenderer::paint(const PaintShape& shape) {
  if (!shape.border) {
    fillRoundedBox(shape.box, shape.fill);
    return;
  }
  // The whole outer box is filled in the border colour and the inner box painted over it; the ring
  // left showing is the border.
  fillRoundedBox(shape.box, shape.border->color);
  fillRoundedBox(shape.border->inner, shape.fill);
}

void FrameRenderer::paint(const PaintDisc& disc) {
  fillRoundedBox(disc.box, disc.color);
}

void FrameRenderer::paint(const PaintGlyph& glyph) {
  const RenderedText* rendered =
      text_.render(glyph.glyph, glyph.pixelSize, glyph.color, glyph.bold);
  if (rendered == nullptr) return;
  // Centres the visible ink, not the texture with its margins. With centreX 100, ink.x 4 and ink.w
  // 20 the texture goes to 100 - 4 - 10 = 86, so the ink spans 90 to 110.
  copyAt(*rendered,
         static_cast<int>(std::lround(glyph.centreX - static_cast<float>(rendered->ink.x) -
                                      static_cast<float>(rendered->ink.w) * 0.5f)),
         static_cast<int>(std::lround(glyph.centreY - static_cast<float>(rendered->ink.y) -
                                      static_cast<float>(rendered->ink.h) * 0.5f)));
}

void FrameRenderer::paint(const PaintText& text) {
  if (const RenderedText* rendered =
          text_.render(text.text, text.pixelSize, text.color, text.bold)) {
    copyAt(*rendered, text.x, text.top);
  }
}

void FrameRenderer::paint(const PaintPattern& pattern) {
  const std::vector<PixelTriangle> triangles = patternTriangles(pattern);
  if (triangles.empty()) return;
  const SDL_Color color{pattern.color.r, pattern.color.g, pattern.color.b, 255};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size() * 3);
  for (const PixelTriangle& t : triangles) {
    // Without an index list, each three vertices in a row form one triangle. The texture
    // coordinates are zero because no texture is used.
    for (const PixelPoint& p : {t.a, t.b, t.c}) vertices.push_back({{p.x, p.y}, color, {0, 0}});
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

void FrameRenderer::copyAt(const RenderedText& rendered, int x, int y) {
  // One texel to one pixel: scaled text would be blurred or blocky.
  const SDL_Rect target{x, y, rendered.width, rendered.height};
  SDL_RenderCopy(renderer_, rendered.texture.get(), nullptr, &target);
}

void FrameRenderer::fillRoundedBox(const RoundedBox& box, Rgb color) {
  if (box.rect.empty()) return;
  const RoundedRectPieces pieces = roundedRectPieces(box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  for (const IntRect& band : pieces.bands) {
    // Never hand SDL an empty rectangle: some renderers draw those as lines.
    if (band.empty()) continue;
    const SDL_Rect target = sdlRect(band);
    SDL_RenderFillRect(renderer_, &target);
  }
  // A radius of 0 needs no disc. If the texture cannot be made, the bands stay painted and the
  // corners are left out.
  SDL_Texture* disc = box.radius > 0 ? circle(box.radius) : nullptr;
  if (disc == nullptr) return;
  int size = 0;
  // The size is read from the texture, since circle caps the radius: a box of radius 600 gets a
  // 1024-pixel disc, whose 512-pixel quarters are stretched to 600.
  SDL_QueryTexture(disc, nullptr, nullptr, &size, nullptr);
  const int half = size / 2;
  // Same order as the corners in RoundedRectPieces, as the loop pairs them by index.
  const SDL_Rect quarters[4] = {
      {0, 0, half, half}, {half, 0, half, half}, {half, half, half, half}, {0, half, half, half}};
  // The modulation stays on the shared cached texture, so it has to be set before each use.
  SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
  for (int i = 0; i < 4; ++i) {
    const SDL_Rect target = sdlRect(pieces.corners[static_cast<std::size_t>(i)]);
    SDL_RenderCopy(renderer_, disc, &quarters[i], &target);
  }
}

SDL_Texture* FrameRenderer::circle(int radius) {
  // Capped before the lookup, so all larger radii share one entry of at most 1024 x 1024 pixels, 4
  // MiB. The cache owns the returned texture, so callers use it at once and do not keep it.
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
