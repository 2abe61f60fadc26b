// Fonts by pixel size and rendered text by (text, size, colour, weight), both bounded (the
// text by the bytes of its textures); the desktop's text metrics.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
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
  std::uint64_t lastFrame = 0;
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
  // Texts drawn from now on belong to a new frame. A frame's own texts are never dropped
  // while it is drawn, whatever they weigh.
  void beginFrame() { ++frame_; }

  // What the cached textures weigh, counted as 4 bytes a pixel and a little for each entry.
  std::size_t textureBytes() const { return texts_.cost(); }
  std::size_t textCount() const { return texts_.size(); }

  static constexpr int kMaxPixelSize = 1024;
  // Beyond the current frame's texts, the textures kept for texts that come back (a scene
  // shown again, a pressed button back at its size): a dozen 4K labels, a hundred at 720p.
  static constexpr std::size_t kTextureBytes = std::size_t{4} << 20;

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  LruCache<int, FontPtr> fonts_;
  LruCache<std::string, RenderedText> texts_;
  std::uint64_t frame_ = 1;
};

}  // namespace tapgrid
