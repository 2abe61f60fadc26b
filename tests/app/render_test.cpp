// Offscreen rendering of hand-made draw lists with the real SDL software renderer:
// materials, borders, corners, bars, pictures and text, checked pixel by pixel.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/renderer.h"
#include "app/screenshot.h"
#include "platform/scene.h"
#include "platform/viewport.h"

namespace tapgrid {
namespace {

// The colours are all different, so a pixel's colour tells which part of the drawing put it there.
constexpr Rgb kBackdrop{0xf4, 0xf1, 0xea};
constexpr Rgb kFill{0x20, 0x80, 0x40};
constexpr Rgb kBorder{0xc0, 0x30, 0x30};
constexpr Rgb kRed{0xd0, 0x10, 0x10};
constexpr Rgb kBlue{0x10, 0x10, 0xd0};

DrawItem shape(SceneRect rect, std::string material, float radius = 0.0f) {
  return DrawShape{rect, std::move(material), radius};
}

DrawItem picture(SceneRect rect, std::string name) {
  return DrawPicture{rect, std::move(name)};
}

DrawItem text(SceneRect rect, std::vector<TextRun> runs, float lineHeight, TextAlign align) {
  return DrawText{rect, std::move(runs), lineHeight, align, false};
}

// The pixels an area shows, bounded by where a colour appears.
struct Ink {
  // The bounds start inside out, so the first matching pixel sets all four. When nothing matches
  // they stay that way, so a test has to check count before it trusts them.
  int count = 0;
  int left = INT_MAX;
  int right = -1;
  int top = INT_MAX;
  int bottom = -1;
};

// Tests paint a list of items and then question the image by pixel, by scene position or by
// colour. Each paint replaces both the image and the view, so questions refer to the latest one.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    // A look is registered for each name the tests expect to be found; the "no such" names are
    // left out on purpose.
    looks.addMaterial("backdrop", {kBackdrop, kBackdrop, 0.0f});
    looks.addMaterial("fill", {kFill, kFill, 0.0f});
    looks.addMaterial("framed", {kFill, kBorder, 0.1f});
    looks.addPicture("seven", {"7", {0xff, 0xff, 0xff}, kBlue, 0.7f, true});
    looks.addPicture("bare", {"X", kRed, std::nullopt, 0.8f, false});
  }

  // The backdrop is put at the front of the list so that it is drawn beneath the rest and leaves
  // no pixel undefined. The list is taken by value, so the insertion does not reach the caller.
  void paint(DrawList list, int width = 1280, int height = 720) {
    list.insert(list.begin(), shape({0, 0, kSceneWidth, kSceneHeight}, "backdrop"));
    std::string error;
    image = renderOffscreen(list, looks, {width, height}, error);
    ASSERT_TRUE(image) << error;
    // The view has to match the size just painted, or atScene would look up the wrong pixels.
    view = Viewport(width, height);
  }

  Rgb at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgb rgb;
    SDL_GetRGB(value, image->format, &rgb.r, &rgb.g, &rgb.b);
    return rgb;
  }
  Rgb atScene(float x, float y) const {
    const PixelPoint point = view.toPixels(x, y);
    return at(static_cast<int>(point.x), static_cast<int>(point.y));
  }
  // Scans the whole image for exact matches, so pixels blended at the edge of a letter or a curve
  // are left out.
  Ink inkOf(Rgb color) const {
    Ink ink;
    for (int y = 0; y < image->h; ++y) {
      for (int x = 0; x < image->w; ++x) {
        if (at(x, y) != color) continue;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }

  // Declared first so that it is built before the other members and destroyed after them: the
  // image must be released while SDL is still running.
  SdlLibraries libraries{0};
  LookBook looks;
  SurfacePtr image;
  Viewport view{1, 1};
};

TEST_F(RenderTest, ShapesShowTheirMaterialBorderAndRoundCorners) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  paint({shape({-4, 0, 4, 2}, "framed", 0.5f), shape({4, 0, 2, 2}, "no such material")});
  EXPECT_EQ(atScene(-4, 0), kFill);
  // The border is 0.1 units, 7.2 pixels at this size: 3 pixels in from the edge is border.
  const PixelRect box = view.toPixels(SceneRect{-4, 0, 4, 2});
  EXPECT_EQ(at(static_cast<int>(box.left) + 3, static_cast<int>(box.top + box.height / 2)),
            kBorder);
  // Twelve pixels in is past the 7.2 pixels of border, so the fill shows again.
  EXPECT_EQ(at(static_cast<int>(box.left) + 12, static_cast<int>(box.top + box.height / 2)), kFill);
  // The very corner of the box lies outside its 36-pixel rounding.
  EXPECT_EQ(at(static_cast<int>(box.left) + 1, static_cast<int>(box.top) + 1), kBackdrop);
  // An unknown material is still drawn, in a colour of its own, where an unknown picture draws
  // nothing.
  EXPECT_EQ(atScene(4, 0), kUnknownMaterialColor);
  EXPECT_EQ(at(2, 2), kBackdrop);
}

TEST_F(RenderTest, ShapesWithoutAreaLeaveNoTrace) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  // Two shapes have a side of exactly zero. The other two are 0.004 units thin, which is about
  // 0.29 pixels at 72 pixels to a unit, and must vanish as well, with or without rounding.
  paint({shape({0, 0, 6, 0.0f}, "fill"), shape({0, 0, 0.0f, 6}, "fill"),
         shape({2, 2, 6, 0.004f}, "fill"), shape({-2, -2, 0.004f, 6}, "fill", 0.2f)});
  // Counting all 921,600 pixels as backdrop rules out a stray mark anywhere, not just where the
  // shapes lie.
  EXPECT_EQ(inkOf(kBackdrop).count, 1280 * 720);
}

TEST_F(RenderTest, ShapesReachEveryEdgeOfAnyOutputWithNoBars) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  // The square is larger than the visible scene, so any bar would show as a missing fill a few
  // pixels in from an edge. A wide output is checked at its left and right, a tall one at its top
  // and bottom.
  paint({shape({0, 0, 30, 30}, "fill")}, 844, 390);
  EXPECT_EQ(at(5, 195), kFill);
  EXPECT_EQ(at(838, 195), kFill);
  EXPECT_EQ(at(422, 195), kFill);
  paint({shape({0, 0, 30, 30}, "fill")}, 600, 800);
  EXPECT_EQ(at(300, 5), kFill);
  EXPECT_EQ(at(300, 795), kFill);
  EXPECT_EQ(at(300, 400), kFill);
}

TEST_F(RenderTest, PicturesDrawTheirDiscAndGlyphAndUnknownOnesNothing) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  std::ostringstream captured;
  // Missing looks are reported on std::cerr, so its buffer is swapped for the length of the paint.
  // A failed assertion inside paint returns from paint alone, so the line that restores the buffer
  // is still reached before `captured` goes away.
  std::streambuf* const saved = std::cerr.rdbuf(captured.rdbuf());
  paint({picture({-4, 0, 3, 3}, "seven"), picture({4, 0, 3, 3}, "no such picture"),
         picture({4, 3, 1, 1}, "no such picture"), picture({0, -3, 2, 2}, "bare")});
  std::cerr.rdbuf(saved);
  // The picture is 3 units wide around -4, so its disc has a radius of 1.5. This point is 1.3 from
  // the centre and inside it; the next is 1.45 away both across and up, about 2.05 in all, and so
  // outside the disc though within the box.
  EXPECT_EQ(atScene(-5.3f, 0), kBlue) << "the disc, left of the glyph";
  EXPECT_EQ(atScene(-4 - 1.45f, 1.45f), kBackdrop) << "outside the disc, inside the box";
  const Ink white = inkOf({0xff, 0xff, 0xff});
  EXPECT_GT(white.count, 200);
  // The glyph's ink is centred on the picture.
  const PixelPoint centre = view.toPixels(-4, 0);
  EXPECT_NEAR((white.left + white.right) / 2.0, centre.x, 3.0);
  EXPECT_NEAR((white.top + white.bottom) / 2.0, centre.y, 3.0);
  // Walks across the box of the unknown picture, which spans 2.5 to 5.5, to see that nothing was
  // drawn there.
  for (float x = 2.6f; x < 5.4f; x += 0.2f) EXPECT_EQ(atScene(x, 0.3f), kBackdrop);
  EXPECT_GT(inkOf(kRed).count, 100) << "a picture without a disc";
  EXPECT_EQ(captured.str(), "tapgrid: no look is registered for the picture \"no such picture\"\n")
      << "reported once";
}

TEST_F(RenderTest, TextRunsKeepTheirColoursAndAlignment) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  const SceneRect left{0, 3, 12, 1.5f};
  const SceneRect right{0, 0, 12, 1.5f};
  paint({text(left, {{"Red ", kRed}, {"Blue", kBlue}}, 1.0f, TextAlign::Left),
         text(right, {{"Blue", kBlue}}, 1.0f, TextAlign::Right)});
  const Ink red = inkOf(kRed);
  // Blue appears in both texts. The two boxes cover the same width, so the rightmost blue belongs
  // to the right-aligned one, while red is found in the left-aligned text alone.
  const Ink blue = inkOf(kBlue);
  ASSERT_GT(red.count, 100);
  ASSERT_GT(blue.count, 200);
  const PixelRect leftBox = view.toPixels(left);
  const PixelRect rightBox = view.toPixels(right);
  // The ten pixels allow for the blank margin a letter carries beside its ink.
  EXPECT_NEAR(red.left, leftBox.left, 10.0) << "left-aligned ink starts at the box";
  EXPECT_GT(red.top, leftBox.top);
  EXPECT_LT(red.bottom, leftBox.top + leftBox.height);
  EXPECT_NEAR(blue.right, rightBox.left + rightBox.width, 10.0) << "right-aligned ink ends there";
  EXPECT_LT(red.right, blue.right);
}

TEST_F(RenderTest, WrappedTextStaysInsideItsBox) {
  ASSERT_TRUE(libraries.ok()) << libraries.error();
  const SceneRect box{0, 0, 4, 2};
  paint(
      {text(box, {{"several words that cannot fit on one line", kRed}}, 0.6f, TextAlign::Centre)});
  const Ink red = inkOf(kRed);
  const PixelRect pixels = view.toPixels(box);
  ASSERT_GT(red.count, 100);
  // One pixel of slack on each side, because the box's edges need not fall on whole pixels.
  EXPECT_GE(red.left, pixels.left - 1);
  EXPECT_LE(red.right, pixels.left + pixels.width + 1);
  EXPECT_GE(red.top, pixels.top - 1);
  EXPECT_LE(red.bottom, pixels.top + pixels.height + 1);
  // One and a half lines of 0.6 units at 72 pixels each come to 64.8 pixels. A single line is 43.2
  // pixels high, so ink taller than the limit must be spread over several.
  EXPECT_GT(red.bottom - red.top, 1.5f * 0.6f * 72) << "more than one line";
}

}  // namespace
}  // namespace tapgrid
