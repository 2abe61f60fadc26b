// Screenshots: a software renderer on a plain surface, saved with SDL_image.
#include "app/screenshot.h"

#include <SDL2/SDL_image.h>

#include "app/renderer.h"

namespace tapgrid {

SurfacePtr renderOffscreen(const DrawList& list, const LookBook& looks, PixelSize size,
                           std::string& error) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    error = std::string("cannot make a ") + std::to_string(size.width) + "x" +
            std::to_string(size.height) + " image: " + SDL_GetError();
    return nullptr;
  }
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = std::string("cannot draw offscreen: ") + SDL_GetError();
    return nullptr;
  }
  {
    // Its textures go before the renderer does.
    FrameRenderer frame(renderer.get());
    frame.draw(list, looks);
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

std::string writeScreenshot(const Engine& engine, PixelSize size,
                            const std::filesystem::path& file) {
  const SdlLibraries libraries(0);
  if (!libraries.ok()) return libraries.error();
  std::string error;
  const SurfacePtr image = renderOffscreen(engine.drawList(), engine.looks(), size, error);
  if (!image) return error;
  if (IMG_SavePNG(image.get(), file.string().c_str()) != 0) {
    return "cannot write " + file.string() + ": " + IMG_GetError();
  }
  return {};
}

}  // namespace tapgrid
