// The letterbox transform: scene units to pixels and back, and taps in the bars.
#include "platform/viewport.h"

#include <gtest/gtest.h>

#include "platform/scene.h"

namespace tapgrid {
namespace {

TEST(ViewportTest, FillsA16By9OutputExactly) {
  const Viewport view(1280, 720);
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 72.0f);
  EXPECT_FLOAT_EQ(view.content().left, 0.0f);
  EXPECT_FLOAT_EQ(view.content().top, 0.0f);
  EXPECT_FLOAT_EQ(view.content().width, 1280.0f);
  const PixelPoint centre = view.toPixels(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(centre.x, 640.0f);
  EXPECT_FLOAT_EQ(centre.y, 360.0f);
  // y grows up in the scene and down on the screen.
  EXPECT_FLOAT_EQ(view.toPixels(0.0f, kSceneHeight * 0.5f).y, 0.0f);
  const PixelRect rect = view.toPixels(SceneRect{1.0f, 1.0f, 2.0f, 1.0f});
  EXPECT_FLOAT_EQ(rect.left, 640.0f);
  EXPECT_FLOAT_EQ(rect.top, 360.0f - 1.5f * 72.0f);
  EXPECT_FLOAT_EQ(rect.width, 144.0f);
  EXPECT_FLOAT_EQ(rect.height, 72.0f);
}

TEST(ViewportTest, PutsBarsBesideAWideOutputAndAboveATallOne) {
  const Viewport wide(844, 390);
  EXPECT_FLOAT_EQ(wide.pixelsPerUnit(), 39.0f);
  EXPECT_NEAR(wide.content().left, (844.0f - 39.0f * kSceneWidth) / 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(wide.content().top, 0.0f);
  const Viewport tall(600, 800);
  EXPECT_FLOAT_EQ(tall.content().left, 0.0f);
  EXPECT_NEAR(tall.content().top, (800.0f - 600.0f * 9.0f / 16.0f) / 2.0f, 1e-3f);
}

TEST(ViewportTest, TapsInTheBarsHitNothingAndOthersMapBack) {
  struct Case {
    int width;
    int height;
    float x;
    float y;
    bool inside;
  };
  const std::vector<Case> cases{
      {844, 390, 10.0f, 195.0f, false},                                       // left bar
      {844, 390, 834.0f, 195.0f, false},                                      // right bar
      {844, 390, 422.0f, 195.0f, true},    {600, 800, 300.0f, 20.0f, false},  // top bar
      {600, 800, 300.0f, 790.0f, false},                                      // bottom bar
      {600, 800, 300.0f, 400.0f, true},    {1280, 720, 0.0f, 0.0f, true},
      {1280, 720, 1280.0f, 360.0f, false},  // one past the last pixel
      {0, 0, 0.0f, 0.0f, false},            // a minimised window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.x) + "," + std::to_string(c.y));
    const Viewport view(c.width, c.height);
    const auto point = view.toScene(c.x, c.y);
    ASSERT_EQ(point.has_value(), c.inside);
    if (!point) continue;
    EXPECT_TRUE(Scene::insideView(point->x, point->y));
    const PixelPoint back = view.toPixels(point->x, point->y);
    EXPECT_NEAR(back.x, c.x, 1e-3f);
    EXPECT_NEAR(back.y, c.y, 1e-3f);
  }
}

}  // namespace
}  // namespace tapgrid
