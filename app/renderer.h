// Paints the engine's draw list on an SDL renderer, letterboxed to the output.
#pragma once

#include <SDL2/SDL.h>

#include <set>
#include <string>
#include <vector>

#include "app/lru_cache.h"
#include "app/sdl_handles.h"
#include "app/text_cache.h"
#include "platform/draw_list.h"
#include "platform/looks.h"
#include "platform/paint_list.h"
#include "platform/viewport.h"

namespace tapgrid {

class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);

  // Paints a whole frame in the theme; presenting it is up to the caller.
  void draw(const DrawList& list, const LookBook& looks, Theme theme = Theme::light);
  // The transform of the renderer's current output size.
  Viewport viewport() const;
  // Drops every texture, e.g. after the renderer lost them.
  void invalidate();

 private:
  void paint(const PaintShape& shape);
  void paint(const PaintDisc& disc);
  void paint(const PaintGlyph& glyph);
  void paint(const PaintText& text);
  void paint(const PaintPattern& pattern);
  void fillRoundedBox(const RoundedBox& box, Rgb color);
  // A white anti-aliased disc of the radius, on transparent; corners show its quarters.
  SDL_Texture* circle(int radius);
  void copyAt(const RenderedText& rendered, int x, int y);
  void reportMissing(const std::vector<std::string>& pictures);

  SDL_Renderer* renderer_;
  TextCache text_;
  int outputWidth_ = -1;
  int outputHeight_ = -1;
  LruCache<int, TexturePtr> circles_;
  std::set<std::string> reportedPictures_;
  Palette light_{Theme::light};
  Palette dark_{Theme::dark};
};

}  // namespace tapgrid
