// Desktop services.
#include "app/desktop_services.h"

#include <SDL2/SDL.h>

namespace tapgrid {

// Passes debug lines on only when verbose and hands addresses to SDL; a failed opening is logged
// even without verbose.
void DesktopServices::debugLog(const std::string& line) {
  if (verbose_) ConsoleServices::debugLog(line);
}

void DesktopServices::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log() << "tapgrid: could not open " << url << ": " << SDL_GetError() << std::endl;
  }
}

}  // namespace tapgrid
