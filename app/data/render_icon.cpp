// Build tool: rasterises the program's SVG icon to a square PNG of a given size.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>

// Loads an SVG at the requested size and saves it as PNG, exiting with 2 for wrong usage and 1
// when loading or saving fails.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ICON.svg OUT.png SIZE\n", argv[0]);
    return 2;
  }
  const int size = std::atoi(argv[3]);
  SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* image = source != nullptr ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
  // The loader leaves the stream open, so it is closed here whether or not decoding worked.
  if (source != nullptr) SDL_RWclose(source);
  // A surface of any other width or height counts as a failure, so a saved PNG has exactly the
  // requested size.
  if (image == nullptr || image->w != size || image->h != size) {
    std::fprintf(stderr, "%s: cannot rasterise %s: %s\n", argv[0], argv[1], IMG_GetError());
    return 1;
  }
  const int saved = IMG_SavePNG(image, argv[2]);
  SDL_FreeSurface(image);
  if (saved != 0) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], IMG_GetError());
    return 1;
  }
  return 0;
}
