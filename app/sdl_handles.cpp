// SDL start-up and shut-down.
#include "app/sdl_handles.h"

namespace tapgrid {

SdlLibraries::SdlLibraries(Uint32 subsystems) {
  if (SDL_Init(subsystems) != 0) {
    error_ = std::string("SDL could not start: ") + SDL_GetError();
    return;
  }
  sdl_ = true;
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
}

SdlLibraries::~SdlLibraries() {
  if (ttf_) TTF_Quit();
  if (sdl_) SDL_Quit();
}

}  // namespace tapgrid
