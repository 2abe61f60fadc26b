// Paints the engine's draw list on an SDL renderer, letterboxed to the output.
#pragma once

#include <SDL2/SDL.h>

#include <set>
#include <string>
#include <vector>

#include "app/lru_cache.h"
#include "app/sdl_handles.h"
#include "app/text_cache.h"
#include "app/text_layout.h"
#include "app/viewport.h"
#include "platform/draw_list.h"
#include "platform/looks.h"

namespace tapgrid {

inline constexpr Rgb kLetterboxColor{0x1b, 0x1d, 0x21};
inline constexpr Rgb kUnknownMaterialColor{0x9a, 0xa0, 0xa6};

class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);

  // Paints a whole frame; presenting it is up to the caller.
  void draw(const DrawList& list, const LookBook& looks);
  // The transform of the renderer's current output size.
  Viewport viewport() const;
  // Drops every texture, e.g. after the renderer lost them.
  void invalidate();

 private:
  void drawShape(const DrawShape& shape, const LookBook& looks, const Viewport& view);
  void drawPicture(const DrawPicture& picture, const LookBook& looks, const Viewport& view);
  struct FittedText {
    int size;
    std::vector<LaidLine> lines;
  };
  FittedText fitText(const DrawText& text, const PixelRect& rect, int size);
  void drawText(const DrawText& text, const Viewport& view);
  void fillRoundedRect(const PixelRect& rect, float radius, Rgb color);
  // A white anti-aliased disc of the radius, on transparent; corners show its quarters.
  SDL_Texture* circle(int radius);
  void copyAt(const RenderedText& rendered, int x, int y);

  SDL_Renderer* renderer_;
  TextCache text_;
  int outputWidth_ = -1;
  int outputHeight_ = -1;
  LruCache<int, TexturePtr> circles_;
  std::set<std::string> reportedPictures_;
};

}  // namespace tapgrid
