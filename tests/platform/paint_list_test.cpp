// Draw lists resolved into pixel commands, worked out by hand at 1280x720 (72 pixels a
// unit, scene origin at 640,360): snapped boxes, borders, discs, glyphs, placed text runs.
#include "platform/paint_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_text_metrics.h"
#include "platform/contrast.h"
#include "platform/scene.h"

namespace tapgrid {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// RoundedBox and not in the unnamed one below. Failed comparisons and the traces in the snapping
// test then show numbers instead of raw bytes.
void PrintTo(const RoundedBox& box, std::ostream* out) {
  *out << "{" << box.rect.x << "," << box.rect.y << " " << box.rect.w << "x" << box.rect.h << " r"
       << box.radius << "}";
}

namespace {

constexpr Rgb kFill{0x20, 0x80, 0x40};
constexpr Rgb kBorder{0xc0, 0x30, 0x30};
constexpr Rgb kRed{0xd0, 0x10, 0x10};
constexpr Rgb kBlue{0x10, 0x10, 0xd0};
constexpr Rgb kWhite{0xff, 0xff, 0xff};

class PaintListTest : public ::testing::Test {
 protected:
  // Border widths are in scene units: at 72 pixels a unit 0.1 is 7.2 pixels and 0.001 is 0.072. A
  // picture's number is its glyph size as a share of the box's shorter side, and its second colour
  // is the disc, which "bare" leaves out.
  PaintListTest() {
    looks.addMaterial("fill", {kFill, kFill, 0.0f});
    looks.addMaterial("framed", {kFill, kBorder, 0.1f});
    looks.addMaterial("hairline", {kFill, kBorder, 0.001f});
    looks.addMaterial("same colours", {kFill, kFill, 0.1f});
    looks.addPicture("seven", {"7", kWhite, kBlue, 0.7f, true});
    looks.addPicture("bare", {"X", kRed, std::nullopt, 0.8f, false});
  }

  PaintList resolve(const DrawList& list, int width = 1280, int height = 720) {
    return resolvePaintList(list, looks, Viewport(width, height), metrics);
  }

  // Copies out the commands of one type in paint order. The other types are skipped silently, so
  // tests that care about extras also check the size of paint.commands.
  template <typename Command>
  std::vector<Command> only(const PaintList& paint) const {
    std::vector<Command> found;
    for (const PaintCommand& command : paint.commands) {
      if (const auto* item = std::get_if<Command>(&command)) found.push_back(*item);
    }
    return found;
  }

  LookBook looks;
  testing::FixedTextMetrics metrics;
};

TEST(RoundedBoxTest, SnapsEdgesToThePixelsNearestThemAndClampsTheRadius) {
  struct Case {
    PixelRect rect;
    float radius;
    RoundedBox box;
  };
  // Edges are rounded, not sizes: 10.4 goes to 10 and the right edge 40.6 to 41, so the width is
  // 31 although 30.2 alone would round to 30. The radius is held between 0 and half the shorter
  // side, rounded down: 36 allows 18 and 7 allows 3. A negative width counts as zero.
  const std::vector<Case> cases{
      {{10.4f, 20.6f, 30.2f, 9.8f}, 3.4f, {{10, 21, 31, 9}, 3}},
      {{0, 0, 72, 36}, 144, {{0, 0, 72, 36}, 18}},
      {{0, 0, 7, 7}, 100, {{0, 0, 7, 7}, 3}},
      {{5, 5, 20, 20}, -2, {{5, 5, 20, 20}, 0}},
      {{5, 5, 0.3f, 40}, 2, {{5, 5, 0, 40}, 0}},
      {{5, 5, -3, 40}, 2, {{5, 5, 0, 40}, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.box));
    EXPECT_EQ(snapRoundedBox(c.rect, c.radius), c.box);
  }
  // 5 and 5.3 both round to 5, so the box has height but no width, and that is enough to be empty.
  EXPECT_TRUE(snapRoundedBox({5, 5, 0.3f, 40}, 2).rect.empty());
}

TEST_F(PaintListTest, ShapesResolveToSnappedBoxesWithTheirBorderInside) {
  // A scene rect is a centre and a size: 640 - 4 * 72 is 352, and half the width of 288 taken off
  // gives the left edge 208.
  const SceneRect rect{-4, 0, 4, 2};  // 208,288 288x144; a 0.5 radius is 36 pixels
  const RoundedBox outer{{208, 288, 288, 144}, 36};
  struct Case {
    std::string material;
    PaintShape shape;
  };
  // The framed inner box is snapped by its edges too: 208 + 7.2 rounds to 215 and 496 - 7.2 to
  // 489, so it is 274 wide, and the radius 36 - 7.2 rounds to 29. A border in the fill's own
  // colour would be invisible, so none is produced. An unknown material still paints, in a
  // fallback colour.
  const std::vector<Case> cases{
      {"fill", {outer, kFill, std::nullopt}},
      // 0.1 units are 7.2 pixels: the fill's box is inset by that and rounded, its radius
      // is smaller by as much.
      {"framed", {outer, kFill, ShapeBorder{kBorder, {{215, 295, 274, 130}, 29}}}},
      // A border thinner than a pixel is still one pixel wide.
      {"hairline", {outer, kFill, ShapeBorder{kBorder, {{209, 289, 286, 142}, 35}}}},
      {"same colours", {outer, kFill, std::nullopt}},
      {"no such material", {outer, kUnknownMaterialColor, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    const PaintList paint = resolve({DrawShape{rect, c.material, 0.5f}});
    ASSERT_EQ(paint.commands.size(), 1u);
    EXPECT_EQ(std::get<PaintShape>(paint.commands[0]), c.shape);
  }
}

TEST_F(PaintListTest, APressedShapeIsDarkerInsideARingThatStandsFromTheRestingFill) {
  // Light, mid, accent and dark fills, with and without a border of their own.
  const std::vector<Rgb> fills{{0xff, 0xff, 0xff}, {0xe8, 0xe4, 0xda}, {0x80, 0x80, 0x80},
                               {0x2f, 0x6f, 0xd0}, {0x1b, 0x1d, 0x21}, {0, 0, 0}};
  const SceneRect rect{0, 0, 1, 1};  // 72 pixels a side
  for (const Rgb fill : fills) {
    for (const float border : {0.0f, 0.1f}) {
      SCOPED_TRACE(::testing::Message() << int(fill.r) << "," << int(fill.g) << "," << int(fill.b)
                                        << " border " << border);
      // A book of its own for each pass, so that "m" has exactly the fill and border under test.
      LookBook book;
      book.addMaterial("m", {fill, kBorder, border});
      const PaintShape rest = std::get<PaintShape>(
          resolvePaintList({DrawShape{rect, "m", 0.2f}}, book, Viewport(1280, 720), metrics)
              .commands.at(0));
      // The fourth member marks the shape as pressed; everything else matches the resting one, so
      // any difference comes from the press.
      const PaintShape pressed = std::get<PaintShape>(
          resolvePaintList({DrawShape{rect, "m", 0.2f, true}}, book, Viewport(1280, 720), metrics)
              .commands.at(0));
      EXPECT_EQ(pressed.box, rest.box) << "the press never moves the shape";
      ASSERT_TRUE(pressed.border.has_value());
      // The ring is measured against the resting fill, not against the changed fill inside it.
      EXPECT_GE(contrastRatio(pressed.border->color, fill), 3.0);
      EXPECT_NE(pressed.fill, fill);
      // The ring is clearly visible at phone size: several pixels of 72, at least the border.
      const int ring = pressed.border->inner.rect.x - pressed.box.rect.x;
      EXPECT_GE(ring, 5);
      // With a width of 0 there is no resting border to compare with. With 0.1 the resting border
      // is 7 pixels, so the pressed ring must be at least 7 here, not just 5.
      if (rest.border) {
        EXPECT_GE(ring, rest.border->inner.rect.x - rest.box.rect.x);
      }
    }
  }
}

TEST_F(PaintListTest, ShapesWithoutAreaResolveToNothing) {
  // 0.004 units are 0.288 pixels. Around pixel 216 the edges 215.86 and 216.14 both snap to 216,
  // so nothing is left to paint, and a material with a border does not bring the shape back.
  const PaintList paint = resolve(
      {DrawShape{{0, 0, 6, 0.0f}, "fill", 0}, DrawShape{{0, 0, 0.0f, 6}, "fill", 0},
       DrawShape{{2, 2, 6, 0.004f}, "framed", 0}, DrawShape{{-2, -2, 0.004f, 6}, "fill", 0.2f}});
  EXPECT_TRUE(paint.commands.empty());
}

TEST_F(PaintListTest, PicturesResolveToADiscAndACentredGlyph) {
  const PaintList paint = resolve({
      DrawPicture{{-4, 0, 3, 3}, "seven"},         // 244,252 216x216
      DrawPicture{{0, 0, 4, 2}, "bare"},           // 496,288 288x144
      DrawPicture{{0, 0, 4, 2}, "seven"},          // the disc is as wide as the box is tall
      DrawPicture{{0, 0, 0.02f, 0.02f}, "seven"},  // 1.44 pixels: too small for a glyph
  });
  // The disc's diameter is the shorter side: in the box of 288x144 it is 144 wide and starts at
  // 640 - 72 = 568. The tiny box runs from 639.28 to 640.72, which snaps to 639 and 641.
  EXPECT_EQ(only<PaintDisc>(paint), (std::vector<PaintDisc>{{{{244, 252, 216, 216}, 108}, kBlue},
                                                            {{{568, 288, 144, 144}, 72}, kBlue},
                                                            {{{639, 359, 2, 2}, 1}, kBlue}}));
  // Glyph sizes are the look's share of the shorter side, rounded: 0.7 * 216 is 151.2, 0.8 * 144
  // is 115.2 and 0.7 * 144 is 100.8, giving 151, 115 and 101.
  const std::vector<PaintGlyph> expected{{"7", 352, 360, 151, kWhite, true},
                                         {"X", 640, 360, 115, kRed, false},
                                         {"7", 640, 360, 101, kWhite, true}};
  const std::vector<PaintGlyph> glyphs = only<PaintGlyph>(paint);
  ASSERT_EQ(glyphs.size(), expected.size());
  // Compared field by field because the centres are floats that need a tolerance, while the rest
  // must match exactly.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(glyphs[i].glyph, expected[i].glyph);
    EXPECT_NEAR(glyphs[i].centreX, expected[i].centreX, 1e-3f);
    EXPECT_NEAR(glyphs[i].centreY, expected[i].centreY, 1e-3f);
    EXPECT_EQ(glyphs[i].pixelSize, expected[i].pixelSize);
    EXPECT_EQ(glyphs[i].color, expected[i].color);
    EXPECT_EQ(glyphs[i].bold, expected[i].bold);
  }
  // Back to front: each disc comes before its glyph.
  ASSERT_EQ(paint.commands.size(), 6u);
  EXPECT_TRUE(std::holds_alternative<PaintDisc>(paint.commands[0]));
  EXPECT_TRUE(std::holds_alternative<PaintGlyph>(paint.commands[1]));
  EXPECT_TRUE(std::holds_alternative<PaintGlyph>(paint.commands[2]));
  EXPECT_TRUE(std::holds_alternative<PaintDisc>(paint.commands[3]));
  EXPECT_TRUE(paint.missingPictures.empty());
}

TEST_F(PaintListTest, PicturesWithoutALookAreNamedOnceAndPaintNothing) {
  const PaintList paint =
      resolve({DrawPicture{{4, 0, 3, 3}, "no such picture"},
               DrawPicture{{4, 3, 1, 1}, "no such picture"}, DrawPicture{{0, 0, 1, 1}, "another"}});
  EXPECT_TRUE(paint.commands.empty());
  // Two uses of one missing name give one entry, and names stay in the order they were first met.
  EXPECT_EQ(paint.missingPictures, (std::vector<std::string>{"no such picture", "another"}));
}

// At 72 pixels a byte is 36 wide, lines are 90 apart and the baseline is 54 below the top.
TEST_F(PaintListTest, TextRunsArePlacedByAlignmentAndCentredAsABlock) {
  // Scene y grows upwards and pixel y downwards: the centre is at 360 - 3 * 72 = 144, and the top
  // is 54 above it.
  const SceneRect box{0, 3, 12, 1.5f};  // 208,90 864x108
  const std::vector<TextRun> runs{{"Red ", kRed}, {"Blue", kBlue}};
  struct Case {
    std::string what;
    std::vector<TextRun> runs;
    TextAlign align;
    std::vector<PaintText> placed;
  };
  // The numbers after each text are x, top, baseline and pixel size. One line of 90 in a box of
  // 108 starts 9 below the top, at 99, with its baseline at 153. Both runs together are 288 wide,
  // so centring starts at 208 + (864 - 288) / 2 = 496, and "Blue" follows 144 further on.
  const std::vector<Case> cases{
      {"Left",
       runs,
       TextAlign::Left,
       {{"Red ", 208, 99, 153, 72, kRed, false}, {"Blue", 352, 99, 153, 72, kBlue, false}}},
      {"Centre",
       runs,
       TextAlign::Centre,
       {{"Red ", 496, 99, 153, 72, kRed, false}, {"Blue", 640, 99, 153, 72, kBlue, false}}},
      {"Right",
       runs,
       TextAlign::Right,
       {{"Red ", 784, 99, 153, 72, kRed, false}, {"Blue", 928, 99, 153, 72, kBlue, false}}},
      // Two lines of 90 are taller than the box: the block still centres on it.
      {"TwoLinesCentred",
       {{"ab\ncd", kRed}},
       TextAlign::Centre,
       {{"ab", 604, 54, 108, 72, kRed, false}, {"cd", 604, 144, 198, 72, kRed, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaintList paint = resolve({DrawText{box, c.runs, 1.0f, c.align, false}});
    EXPECT_EQ(only<PaintText>(paint), c.placed);
    EXPECT_EQ(paint.commands.size(), c.placed.size());
  }
}

TEST_F(PaintListTest, TextKeepsItsWeightShrinksToFitAndUnreadableTextIsLeftOut) {
  const SceneRect box{0, 0, 4, 2};  // 288x144
  // At 43 pixels (0.6 units) this wraps to 3 lines of 53, too tall for 144; at 39 bytes are
  // 19 wide and two lines of 48 are enough.
  const PaintList shrunk = resolve(
      {DrawText{box, {{"several words that cannot fit", kRed}}, 0.6f, TextAlign::Left, true}});
  const std::vector<PaintText> runs = only<PaintText>(shrunk);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "several words");
  EXPECT_EQ(runs[1].text, "that cannot fit");
  EXPECT_EQ(runs[1].top - runs[0].top, 48);
  for (const PaintText& run : runs) {
    EXPECT_EQ(run.pixelSize, 39) << run.text;
    EXPECT_TRUE(run.bold);
    // The box spans 496 to 784. The second run is the tight one: 15 bytes of 19 are 285, three
    // pixels short of the edge.
    EXPECT_LE(run.x + metrics.width(run.text, run.pixelSize, true), 496 + 288) << run.text;
  }
  // 0.02 units are 1.44 pixels, too small to read, so no command is made at all.
  EXPECT_TRUE(
      resolve({DrawText{box, {{"tiny", kRed}}, 0.02f, TextAlign::Left, false}}).commands.empty());
}

TEST_F(PaintListTest, TheSceneCoversTheWholeOutputInEveryShape) {
  struct Case {
    int width;
    int height;
    IntRect content;
  };
  // Content equals the full output for wide and tall shapes alike, so there are no bars. An output
  // of 0x0 has to come through as empty content.
  const std::vector<Case> cases{{1280, 720, {0, 0, 1280, 720}},
                                {844, 390, {0, 0, 844, 390}},
                                {600, 800, {0, 0, 600, 800}},
                                {0, 0, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PaintList paint = resolve({DrawShape{{0, 0, 30, 30}, "fill", 0}}, c.width, c.height);
    EXPECT_EQ(paint.width, c.width);
    EXPECT_EQ(paint.height, c.height);
    EXPECT_EQ(paint.background, kLetterboxColor);
    EXPECT_EQ(paint.content, c.content);
  }
}

}  // namespace
}  // namespace tapgrid
