// Text rasterised with SDL_ttf at the exact pixel size it is shown at.
#include "app/text_cache.h"

#include <algorithm>

#include "app/embedded_font.h"

namespace tapgrid {

namespace {

// A screen shows a handful of text sizes.
constexpr std::size_t kFontCapacity = 16;
// The cache's own share of an entry (key, node, SDL's texture record), so that thousands
// of tiny texts count too.
constexpr std::size_t kEntryBytes = 512;

// Sizes are held to 1 through 1024, so 0 becomes 1 and 5000 becomes 1024.
int clampSize(int pixelSize) {
  return std::clamp(pixelSize, 1, TextCache::kMaxPixelSize);
}

// The zero byte keeps the text apart from the size: without it "1" at size 12 and "11" at size 2
// would both begin "112". The weight letter ends the digits, and the colour is always the last
// three bytes.
std::string textKey(const std::string& text, int pixelSize, Rgb color, bool bold) {
  std::string key = text;
  key += '\0';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  key += static_cast<char>(color.r);
  key += static_cast<char>(color.g);
  key += static_cast<char>(color.b);
  return key;
}

// The bounding box of the pixels with any coverage; the whole surface when there are none.
SDL_Rect inkBounds(SDL_Surface* surface) {
  // The box starts beyond the far edges so the first covered pixel pulls it in; `right` stays -1
  // when none is found.
  SDL_Rect box{surface->w, surface->h, 0, 0};
  int right = -1;
  int bottom = -1;
  if (SDL_LockSurface(surface) == 0) {
    for (int y = 0; y < surface->h; ++y) {
      // The pitch counts bytes and may include padding, so the row is stepped in bytes before it
      // is read as 32-bit pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        if ((row[x] & surface->format->Amask) == 0) continue;
        box.x = std::min(box.x, x);
        box.y = std::min(box.y, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    SDL_UnlockSurface(surface);
  }
  // A surface that could not be locked also ends here.
  if (right < 0) return {0, 0, surface->w, surface->h};
  // Both edges are inclusive: columns 3 to 7 are 5 wide.
  box.w = right - box.x + 1;
  box.h = bottom - box.y + 1;
  return box;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer)
    : renderer_(renderer), fonts_(kFontCapacity), texts_(kTextureBytes) {}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  pixelSize = clampSize(pixelSize);
  // Size and weight share one integer: 24 regular is 48, 24 bold is 49.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (FontPtr* found = fonts_.find(key)) return found->get();
  const EmbeddedFile file = bold ? embeddedSansBoldFont() : embeddedSansFont();
  SDL_RWops* source = SDL_RWFromConstMem(file.data, static_cast<int>(file.size));
  // The 1 hands `source` to SDL_ttf, which closes it even when opening fails. The font data is not
  // copied, so it must outlive the font.
  FontPtr opened(source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr);
  if (!opened) return nullptr;
  return fonts_.put(key, std::move(opened)).get();
}

const RenderedText* TextCache::render(const std::string& text, int pixelSize, Rgb color,
                                      bool bold) {
  if (text.empty()) return nullptr;
  pixelSize = clampSize(pixelSize);
  // The key uses the clamped size, so all oversized requests for a text share one entry.
  const std::string key = textKey(text, pixelSize, color, bold);
  if (RenderedText* found = texts_.find(key)) {
    // Marking a reused text with this frame protects it from eviction by later texts of the same
    // frame.
    found->lastFrame = frame_;
    return found;
  }
  TTF_Font* typeface = font(pixelSize, bold);
  if (typeface == nullptr) return nullptr;
  const SDL_Color fg{color.r, color.g, color.b, 255};
  SurfacePtr surface(TTF_RenderUTF8_Blended(typeface, text.c_str(), fg));
  if (!surface) return nullptr;
  RenderedText rendered;
  rendered.width = surface->w;
  rendered.height = surface->h;
  rendered.ink = inkBounds(surface.get());
  rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!rendered.texture) return nullptr;
  SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
  rendered.lastFrame = frame_;
  // A 200 x 50 text counts as 40000 + 512 bytes.
  const std::size_t bytes =
      static_cast<std::size_t>(rendered.width) * static_cast<std::size_t>(rendered.height) * 4 +
      kEntryBytes;
  const std::uint64_t frame = frame_;
  return &texts_.put(key, std::move(rendered), bytes,
                     [frame](const RenderedText& kept) { return kept.lastFrame == frame; });
}

// Measures without rendering or caching a texture; a failure counts as zero width.
int TextCache::width(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* typeface = font(pixelSize, bold);
  int advance = 0;
  if (typeface == nullptr || text.empty() ||
      TTF_SizeUTF8(typeface, text.c_str(), &advance, nullptr) != 0) {
    return 0;
  }
  return advance;
}

int TextCache::lineSkip(int pixelSize, bool bold) {
  TTF_Font* typeface = font(pixelSize, bold);
  // Without a font the clamped size stands in, so lines still get a positive height.
  return typeface != nullptr ? TTF_FontLineSkip(typeface) : clampSize(pixelSize);
}

int TextCache::ascent(int pixelSize, bool bold) {
  TTF_Font* typeface = font(pixelSize, bold);
  return typeface != nullptr ? TTF_FontAscent(typeface) : clampSize(pixelSize);
}

// Pointers returned earlier by render() are invalid after this.
void TextCache::clear() {
  texts_.clear();
  fonts_.clear();
}

}  // namespace tapgrid
