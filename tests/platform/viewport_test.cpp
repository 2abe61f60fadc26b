// The output transform: scene units to pixels and back, the safe area, absurd sizes.
#include "platform/viewport.h"

#include <gtest/gtest.h>

#include "platform/scene.h"

namespace tapgrid {
namespace {

// Checks the mapping between a scene centred on (0, 0) and an output measured in pixels from its
// top left corner. One scale serves both axes: the shorter side of the output spans ten units, and
// the longer side shows more. The tests go from scene to pixels, then back again, and last through
// the insets that shrink the safe area. Outputs of zero size and oversized insets must still give
// usable numbers.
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
  // A scene rectangle is given by its centre: y = 1 with height 1 has its top edge at 1.5, so the
  // pixel top is 360 - 108 = 252.
  EXPECT_FLOAT_EQ(rect.top, 360.0f - 1.5f * 72.0f);
  EXPECT_FLOAT_EQ(rect.width, 144.0f);
  EXPECT_FLOAT_EQ(rect.height, 72.0f);
}

TEST(ViewportTest, ShowsMoreOfTheSceneAcrossTheLongerSideWithNoBars) {
  struct Case {
    int width;
    int height;
    float pixelsPerUnit;
    float visibleWidth;
    float visibleHeight;
  };
  // For 844x390 the scale is 390 / 10 = 39, so 844 / 39, about 21.6 units, show across. The zero
  // output expects zeros, where dividing by its scale would give no number.
  const std::vector<Case> cases{{844, 390, 39.0f, 844.0f / 39.0f, 10.0f},
                                {390, 844, 39.0f, 10.0f, 844.0f / 39.0f},
                                {1024, 768, 76.8f, 1024.0f / 76.8f, 10.0f},
                                {0, 0, 0.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Viewport view(c.width, c.height);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(view.content().left, 0.0f);
    EXPECT_FLOAT_EQ(view.content().top, 0.0f);
    EXPECT_FLOAT_EQ(view.content().width, static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(view.content().height, static_cast<float>(c.height));
    EXPECT_NEAR(view.visible().width, c.visibleWidth, 1e-3f);
    EXPECT_NEAR(view.visible().height, c.visibleHeight, 1e-3f);
  }
}

TEST(ViewportTest, EveryPixelOfTheOutputMapsBackAndNoneBeyondIt) {
  struct Case {
    int width;
    int height;
    float x;
    float y;
    bool inside;
  };
  // The far edges are outside: on a 1280 wide output x = 0 maps back and x = 1280 does not.
  const std::vector<Case> cases{
      {844, 390, 10.0f, 195.0f, true},   {844, 390, 834.0f, 195.0f, true},
      {390, 844, 195.0f, 5.0f, true},    {390, 844, 195.0f, 844.0f, false},
      {1280, 720, 0.0f, 0.0f, true},     {1280, 720, 1280.0f, 360.0f, false},
      {1280, 720, -0.5f, 360.0f, false}, {0, 0, 0.0f, 0.0f, false},  // a minimised window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.x) + "," + std::to_string(c.y));
    const Viewport view(c.width, c.height);
    const auto point = view.toScene(c.x, c.y);
    ASSERT_EQ(point.has_value(), c.inside);
    if (!point) continue;
    const PixelPoint back = view.toPixels(point->x, point->y);
    EXPECT_NEAR(back.x, c.x, 1e-3f);
    EXPECT_NEAR(back.y, c.y, 1e-3f);
  }
}

TEST(ViewportTest, TheSafeAreaKeepsClearOfTheInsetsAndAbsurdInsetsAreBounded) {
  const Viewport notch(390, 844, {47.0f, 0.0f, 34.0f, 0.0f});
  const SceneRect safe = notch.safe();
  const PixelRect pixels = notch.toPixels(safe);
  EXPECT_NEAR(pixels.top, 47.0f, 1e-3f);
  EXPECT_NEAR(pixels.top + pixels.height, 844.0f - 34.0f, 1e-3f);
  EXPECT_NEAR(pixels.left, 0.0f, 1e-3f);
  // Two insets of 1e9 would leave a negative height if simply subtracted, and the -5 on the right
  // must read back as 0.
  const Viewport absurd(390, 844, {1e9f, -5.0f, 1e9f, 0.0f});
  EXPECT_GE(absurd.safe().height, 0.0f);
  EXPECT_FLOAT_EQ(absurd.insets().right, 0.0f);
}

}  // namespace
}  // namespace tapgrid
