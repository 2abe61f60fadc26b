// The window's text cache at 4K: its textures stay within their byte bound however many
// labels a long game shows, and a frame's own texts are never dropped while it is drawn.
#include "app/text_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 3840, 2160, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(surface);
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
  }

  SdlLibraries libraries{0};
  SurfacePtr surface;
  RendererPtr renderer;
};

// A label of a 4K play screen ("Moves : 417") is some 100 px high and 600 wide: 512
// cached entries of them held over 100 MB.
TEST_F(TextCacheTest, ThousandLabelsAt4KStayWithinTheByteBound) {
  TextCache cache(renderer.get());
  const Rgb ink{0x20, 0x20, 0x20};
  std::size_t largest = 0;
  std::size_t oneFrame = 0;
  for (int move = 0; move < 1000; ++move) {
    cache.beginFrame();
    const std::size_t before = cache.textureBytes();
    // A frame: the changing label, and the ones that stay.
    ASSERT_NE(cache.render("Moves : " + std::to_string(move), 108, ink, true), nullptr);
    for (const char* still : {"Level : 7", "Queens : 3", "Undo", "Hint", "Home"}) {
      ASSERT_NE(cache.render(still, 108, ink, true), nullptr);
    }
    if (move == 0) oneFrame = cache.textureBytes() - before;
    largest = std::max(largest, cache.textureBytes());
  }
  EXPECT_GT(oneFrame, std::size_t{200} << 10) << "labels this large make the test meaningful";
  EXPECT_LE(largest, TextCache::kTextureBytes + oneFrame);
  EXPECT_GT(largest, TextCache::kTextureBytes / 2) << "the bound is used, not starved";
}

// At a size where one frame's texts alone weigh more than the bound, all of them stay
// while the frame is drawn (the renderer draws each at once, and reuses repeated ones).
TEST_F(TextCacheTest, AFramesOwnTextsStayEvenPastTheBound) {
  TextCache cache(renderer.get());
  const Rgb ink{0x20, 0x20, 0x20};
  std::vector<const RenderedText*> drawn;
  cache.beginFrame();
  for (int i = 0; i < 60; ++i) {
    drawn.push_back(cache.render("Label number " + std::to_string(i), 400, ink, false));
    ASSERT_NE(drawn.back(), nullptr);
  }
  ASSERT_GT(cache.textureBytes(), TextCache::kTextureBytes);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(cache.render("Label number " + std::to_string(i), 400, ink, false), drawn[i]) << i;
  }
  // The next frame shows another text, past the bound by itself: the old ones give way.
  cache.beginFrame();
  ASSERT_NE(cache.render("Something else entirely", 400, ink, false), nullptr);
  ASSERT_GT(cache.textureBytes(), TextCache::kTextureBytes);
  EXPECT_EQ(cache.textCount(), 1u);
}

}  // namespace
}  // namespace tapgrid
