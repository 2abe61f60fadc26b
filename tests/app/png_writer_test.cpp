// The screenshot PNG writer, checked by decoding its files with SDL_image.
#include "app/png_writer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace tapgrid {
namespace {

// Writes small images with writePng and decodes them with SDL_image, so the writer is not checked
// by its own logic. The process id in each scratch path keeps test processes that run side by side
// off each other's files. Both tests rely on writePng returning an error text that is empty on
// success.
std::filesystem::path scratchFile(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("tapgrid-png-") + std::to_string(::getpid()) + "-" + name);
}

TEST(PngWriterTest, EveryPixelReadsBackExactlyWithRowPadding) {
  // 3 x 2 pixels with a padded pitch, as SDL surfaces may have.
  constexpr int kWidth = 3;
  constexpr int kHeight = 2;
  constexpr int kPitch = 16;
  const std::array<std::uint32_t, 6> colours{0x000000, 0xffffff, 0x123456,
                                             0xfe0102, 0x00ff00, 0x0a0b0c};
  // A row has 12 bytes of pixels in a pitch of 16. The four spare bytes keep 0xee, so reading rows
  // without regard to the pitch would spoil the second one.
  std::vector<std::uint8_t> pixels(kPitch * kHeight, 0xee);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::memcpy(&pixels[y * kPitch + x * 4], &colours[y * kWidth + x], 4);
    }
  }
  const auto file = scratchFile("exact.png");
  ASSERT_EQ(writePng({kWidth, kHeight, kPitch, pixels.data()}, file), "");

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->w, kWidth);
  EXPECT_EQ(rgb->h, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4,
                  4);
      // The mask drops the top byte, which RGB888 leaves unused.
      EXPECT_EQ(pixel & 0xffffff, colours[y * kWidth + x]) << "pixel " << x << "," << y;
    }
  }
  SDL_FreeSurface(rgb);
  std::filesystem::remove(file);
}

TEST(PngWriterTest, UnwritablePlaceAndEmptyImageAreReportedNotWritten) {
  const std::uint32_t pixel = 0;
  // The parent folder does not exist, so the file cannot be opened.
  const auto missingFolder = scratchFile("no-such-folder") / "shot.png";
  EXPECT_NE(writePng({1, 1, 4, reinterpret_cast<const std::uint8_t*>(&pixel)}, missingFolder), "");
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
  EXPECT_EQ(writePng({0, 0, 0, nullptr}, scratchFile("empty.png")), "empty image");
}

}  // namespace
}  // namespace tapgrid
