// Fonts by pixel size and rendered text by (text, size, colour, weight), both bounded;
// the desktop's text metrics.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "app/lru_cache.h"
#include "app/sdl_handles.h"
#include "platform/color_text.h"
#include "platform/text_metrics.h"

namespace tapgrid {

struct RenderedText {
  TexturePtr texture;
  int width = 0;
  int height = 0;
  SDL_Rect ink{};  // where the glyphs actually cover pixels, inside the texture
};

class TextCache final : public TextMetrics {
 public:
  explicit TextCache(SDL_Renderer* renderer);

  // Null for empty text or when the text cannot be drawn.
  const RenderedText* render(const std::string& text, int pixelSize, Rgb color, bool bold);
  int width(const std::string& text, int pixelSize, bool bold) override;
  int lineSkip(int pixelSize, bool bold) override;
  int ascent(int pixelSize, bool bold) override;
  // Everything is sized for one output size; a new size starts afresh.
  void clear();

  static constexpr int kMaxPixelSize = 1024;

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  LruCache<int, FontPtr> fonts_;
  LruCache<std::string, RenderedText> texts_;
};

}  // namespace tapgrid
