// Owning handles of SDL objects, and the library start-up they depend on.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

namespace tapgrid {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// SDL with the given subsystems (0 for none: offscreen drawing needs no video) and
// SDL_ttf, for the lifetime of the object. Everything made with them must go first.
// SDL starts without the session bus and without a compose table: the program inhibits no
// screensaver and reads keys, never composed text.
class SdlLibraries {
 public:
  explicit SdlLibraries(Uint32 subsystems);
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  ~SdlLibraries();

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool sdl_ = false;
  bool ttf_ = false;
  std::string error_;
};

// Whether the environment names a display a window could open on: an X11 or Wayland one,
// or a video driver the user chose.
bool displayNamed();
// Whether SDL's video runs on a driver that shows no window (offscreen, dummy).
bool videoIsWindowless();
// One line for a window that cannot be shown, naming what works without a display.
std::string noDisplayMessage(const std::string& why);

}  // namespace tapgrid
