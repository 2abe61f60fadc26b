// Screenshots: a software renderer on a plain surface, saved as PNG.
#include "app/screenshot.h"

#include <vector>

#include "app/png_writer.h"
#include "app/renderer.h"
#include "platform/json_out.h"

namespace tapgrid {

// Draws a scene without a window and saves it as a PNG. renderOffscreen paints a draw list through
// a FrameRenderer onto a surface, writeScreenshot starts the libraries around it and passes the
// pixels to writePng, and screenshotCommand does the same for a script line. Failures travel up as
// text, and an empty text means success.
SurfacePtr renderOffscreen(const DrawList& list, const LookBook& looks, PixelSize size,
                           std::string& error, Theme theme) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    error = std::string("cannot make a ") + std::to_string(size.width) + "x" +
            std::to_string(size.height) + " image: " + SDL_GetError();
    return nullptr;
  }
  // Draws straight into the surface without owning it. Declared later, it is destroyed first, and
  // the surface goes to the caller.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = std::string("cannot draw offscreen: ") + SDL_GetError();
    return nullptr;
  }
  {
    // Its textures go before the renderer does.
    FrameRenderer frame(renderer.get());
    frame.draw(list, looks, theme);
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

std::string writeScreenshot(const Engine& engine, PixelSize size,
                            const std::filesystem::path& file) {
  // Declared first so that it is destroyed last: the image must be freed before SDL shuts down.
  const SdlLibraries libraries(0);
  if (!libraries.ok()) return libraries.error();
  std::string error;
  const SurfacePtr image =
      renderOffscreen(engine.drawList(), engine.looks(), size, error, engine.theme());
  if (!image) return error;
  // Made as SDL_PIXELFORMAT_RGB888: one 0x00RRGGBB word per pixel.
  return writePng(
      {image->w, image->h, image->pitch, static_cast<const std::uint8_t*>(image->pixels)}, file);
}

CommandResult screenshotCommand(Engine& engine, std::string_view arguments) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < arguments.size();) {
    // At the last word the search finds nothing and the minimum gives the text's end. For "a.png
    // 800x600" the words end at 5 and 13; a run of blanks gives empty pieces, which are skipped.
    const std::size_t end = std::min(arguments.find_first_of(" \t", start), arguments.size());
    if (end > start) words.push_back(arguments.substr(start, end - start));
    start = end + 1;
  }
  if (words.empty() || words.size() > 2) return {{}, "screenshot needs FILE [WxH]"};
  // The output as it is, or resized first, so the scene is arranged for the picture's shape.
  if (words.size() == 2) {
    const auto parsed = parsePixelSize(words[1], kMaxScreenshotSide);
    if (!parsed) return {{}, "screenshot size must be WIDTHxHEIGHT, e.g. 1280x720"};
    // Keeps the current insets. The new size stays in force for the commands that follow.
    engine.setOutput(parsed->width, parsed->height, engine.viewport().insets());
  }
  const PixelSize size{engine.viewport().outputWidth(), engine.viewport().outputHeight()};
  if (size.width <= 0 || size.height <= 0) return {{}, "the output has no size to picture"};
  const std::string file(words[0]);
  if (std::string error = writeScreenshot(engine, size, file); !error.empty()) {
    return {{}, std::move(error)};
  }
  return {JsonObject().text("screenshot", file).str(), {}};
}

}  // namespace tapgrid
