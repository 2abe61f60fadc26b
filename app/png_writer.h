// A small PNG writer for screenshots: fast zlib level 1 instead of the default level,
// which spent most of a screenshot's time compressing flat colours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tapgrid {

// Pixels as 32-bit words 0x00RRGGBB, `pitch` bytes from one row to the next.
struct XrgbImage {
  int width = 0;
  int height = 0;
  int pitch = 0;
  const std::uint8_t* pixels = nullptr;
};

// Writes an 8-bit RGB PNG; the empty text on success, else what went wrong.
std::string writePng(const XrgbImage& image, const std::filesystem::path& file);

}  // namespace tapgrid
