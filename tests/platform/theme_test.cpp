// The themes: which one is in use, the dark palette's colours, and the patterns' geometry.
#include "platform/theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixed_text_metrics.h"
#include "platform/contrast.h"
#include "platform/paint_list.h"
#include "platform/settings_store.h"

namespace tapgrid {
namespace {

constexpr Rgb kWhite{0xff, 0xff, 0xff};
constexpr Rgb kInk{0x1f, 0x2a, 0x37};
constexpr Rgb kBackdrop{0xf4, 0xf1, 0xea};
constexpr double kPi = 3.14159265358979323846;

TEST(ThemeChoiceTest, AStoredNameWinsAndAnythingElseFollowsTheSystem) {
  struct Case {
    const char* label;
    std::optional<SettingValue> stored;
    Theme system;
    Theme expected;
  };
  const std::vector<Case> cases{
      {"nothing stored", std::nullopt, Theme::dark, Theme::dark},
      {"light over a dark system", SettingValue{std::string("light")}, Theme::dark, Theme::light},
      {"dark over a light system", SettingValue{std::string("dark")}, Theme::light, Theme::dark},
      {"another case", SettingValue{std::string("Dark")}, Theme::light, Theme::light},
      {"an unknown name", SettingValue{std::string("sepia")}, Theme::dark, Theme::dark},
      {"an empty text", SettingValue{std::string()}, Theme::dark, Theme::dark},
      {"a number", SettingValue{1}, Theme::light, Theme::light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SettingMap values;
    if (c.stored) values.emplace(kThemeSettingKey, *c.stored);
    const MemorySettingsStore settings(std::move(values));
    EXPECT_EQ(themeInUse(settings, c.system), c.expected);
  }
}

double hueOf(Rgb color) {
  // Chroma's angle in a simple opponent space is enough to tell a hue kept from one lost.
  const double r = color.r / 255.0;
  const double g = color.g / 255.0;
  const double b = color.b / 255.0;
  return std::atan2(std::sqrt(3.0) * (g - b), 2.0 * r - g - b);
}

// The light looks' pairs that must stand apart: texts 4.5:1, marks 3:1. The dark theme
// keeps each ratio (rounding to whole channel values moves it a little).
TEST(DarkPaletteTest, EveryPairKeepsItsContrast) {
  const std::vector<std::pair<Rgb, Rgb>> pairs{
      {kInk, kWhite},
      {kInk, kBackdrop},
      {{0x5b, 0x66, 0x75}, kBackdrop},           // a muted note
      {kWhite, {0x2b, 0x5f, 0xb3}},              // a caption on an accent button
      {{0x15, 0x65, 0x4a}, {0xd6, 0xdf, 0xec}},  // a hinted digit on a given cell
      {{0xb9, 0x1c, 0x1c}, kWhite},              // a clash
      {{0xbf, 0x75, 0x84}, kWhite},              // an attacked cell beside a free one
      {{0xe0, 0xb0, 0x10}, {0x1c, 0x1f, 0x24}},
  };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(::testing::Message() << int(a.r) << "," << int(a.g) << "," << int(a.b) << " on "
                                      << int(b.r) << "," << int(b.g) << "," << int(b.b));
    const double light = contrastRatio(a, b);
    const double dark = contrastRatio(darkVariant(a), darkVariant(b));
    EXPECT_NEAR(dark / light, 1.0, 0.04) << light << " became " << dark;
  }
}

TEST(DarkPaletteTest, SurfacesTurnDarkInksLightAndHuesStay) {
  EXPECT_LT(relativeLuminance(darkVariant(kWhite)), 0.02);
  EXPECT_LT(relativeLuminance(darkVariant(kBackdrop)), 0.03);
  EXPECT_GT(relativeLuminance(darkVariant(kInk)), 0.8);
  EXPECT_EQ(darkVariant({0, 0, 0}), kWhite) << "darker than the turn's mirror: plain white";
  for (const Rgb color : {Rgb{0x2b, 0x5f, 0xb3}, Rgb{0xa3, 0x27, 0x3f}, Rgb{0x1f, 0x9d, 0x55},
                          Rgb{0xe9, 0xe1, 0xf4}}) {
    SCOPED_TRACE(::testing::Message()
                 << int(color.r) << "," << int(color.g) << "," << int(color.b));
    const double turned = std::remainder(hueOf(darkVariant(color)) - hueOf(color), 2 * kPi);
    EXPECT_LT(std::fabs(turned), 0.2);
  }
}

TEST(DarkPaletteTest, TheLightPaletteKeepsEveryColour) {
  Palette light;
  for (const Rgb color : {kWhite, kInk, Rgb{0x12, 0x34, 0x56}}) EXPECT_EQ(light(color), color);
  Palette dark(Theme::dark);
  EXPECT_EQ(dark(kInk), darkVariant(kInk));
  EXPECT_EQ(dark(kInk), darkVariant(kInk)) << "the remembered colour is the same";
}

// Everything the paint list holds goes through the palette: fills, borders, tints, rings,
// patterns, discs, glyphs, inks and text runs; the bars stay as they are.
TEST(DarkPaletteTest, ThePaintListHoldsOnlyDarkColours) {
  LookBook looks;
  const Rgb fill{0xfa, 0xf0, 0xe0};
  const Rgb border{0x33, 0x44, 0x55};
  const Rgb stripe{0x88, 0x22, 0x22};
  const Rgb disc{0x22, 0x66, 0x22};
  looks.addMaterial("framed", {fill, border, 0.1f, {Pattern::hatch, stripe}});
  looks.addMaterial("frame", {border, border, 0.0f, {}, Rgb{0x40, 0x40, 0x40}});
  looks.addPicture("seven", {"7", kWhite, disc});
  const SceneRect rect{0.0f, 0.0f, 2.0f, 2.0f};
  const DrawList list{
      DrawShape{rect, "framed", 0.2f},
      DrawShape{rect, "frame", 0.2f},
      DrawShape{rect, "framed", 0.2f, false, kInk, Rgb{0x11, 0x22, 0x99}},
      DrawPicture{rect, "seven"},
      DrawPicture{rect, "seven", Rgb{0x99, 0x11, 0x11}},
      DrawText{rect, {{"Level", kInk}, {"X", Rgb{0xd6, 0x33, 0x2f}}}, 0.5f},
  };
  testing::FixedTextMetrics metrics;
  Palette dark(Theme::dark);
  const PaintList paint = resolvePaintList(list, looks, Viewport(1280, 720), metrics, dark);
  EXPECT_EQ(paint.background, kLetterboxColor);
  std::vector<Rgb> painted;
  for (const PaintCommand& command : paint.commands) {
    if (const auto* shape = std::get_if<PaintShape>(&command)) {
      painted.push_back(shape->fill);
      if (shape->border) painted.push_back(shape->border->color);
    } else if (const auto* pattern = std::get_if<PaintPattern>(&command)) {
      painted.push_back(pattern->color);
    } else if (const auto* round = std::get_if<PaintDisc>(&command)) {
      painted.push_back(round->color);
    } else if (const auto* glyph = std::get_if<PaintGlyph>(&command)) {
      painted.push_back(glyph->color);
    } else if (const auto* text = std::get_if<PaintText>(&command)) {
      painted.push_back(text->color);
    }
  }
  const std::vector<Rgb> expected{
      darkVariant(fill),
      darkVariant(border),
      darkVariant(stripe),
      Rgb{0x40, 0x40, 0x40},  // the frame's own dark fill
      mixColor(darkVariant(fill), darkVariant(kInk), 0.28),
      darkVariant(Rgb{0x11, 0x22, 0x99}),
      darkVariant(stripe),
      darkVariant(disc),
      darkVariant(kWhite),
      darkVariant(disc),
      darkVariant(Rgb{0x99, 0x11, 0x11}),
      darkVariant(kInk),
      darkVariant(Rgb{0xd6, 0x33, 0x2f}),
  };
  EXPECT_EQ(painted, expected);
}

double areaOf(const PixelTriangle& t) {
  return std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) * 0.5;
}

// The ink of each pattern: inside the fill and clear of its rounded corners, and where
// the pattern says (stripes all over, a corner top right, a bar below the middle).
TEST(PatternTest, EachPatternInksItsPlaceInsideTheFill) {
  const RoundedBox area{{100, 200, 60, 60}, 10};
  const float inset = 3.0f;  // 0.3 of the radius
  struct Case {
    Pattern kind;
    double minShare;  // of the area, inked
    double maxShare;
    float top;  // the ink's extent, as shares of the side
    float bottom;
    float left;
  };
  for (const Case& c : {Case{Pattern::hatch, 0.2, 0.45, 0.0f, 1.0f, 0.0f},
                        Case{Pattern::corner, 0.02, 0.04, 0.0f, 0.29f, 0.71f},
                        Case{Pattern::underline, 0.03, 0.05, 0.8f, 0.95f, 0.2f}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const auto triangles = patternTriangles({c.kind, area, kInk});
    ASSERT_FALSE(triangles.empty());
    double inked = 0.0;
    float top = 1e9f;
    float bottom = -1e9f;
    float left = 1e9f;
    for (const PixelTriangle& t : triangles) {
      inked += areaOf(t);
      for (const PixelPoint& p : {t.a, t.b, t.c}) {
        EXPECT_GE(p.x, 100 + inset - 0.01f);
        EXPECT_LE(p.x, 160 - inset + 0.01f);
        EXPECT_GE(p.y, 200 + inset - 0.01f);
        EXPECT_LE(p.y, 260 - inset + 0.01f);
        top = std::min(top, (p.y - 200) / 60);
        bottom = std::max(bottom, (p.y - 200) / 60);
        left = std::min(left, (p.x - 100) / 60);
      }
    }
    const double share = inked / (60.0 * 60.0);
    EXPECT_GE(share, c.minShare);
    EXPECT_LE(share, c.maxShare);
    EXPECT_NEAR(top, c.top, 0.06f);
    EXPECT_NEAR(bottom, c.bottom, 0.06f);
    EXPECT_NEAR(left, c.left, 0.06f);
  }
  EXPECT_TRUE(patternTriangles({Pattern::none, area, kInk}).empty());
  EXPECT_TRUE(patternTriangles({Pattern::hatch, {{0, 0, 0, 40}, 0}, kInk}).empty());
}

// A look's pattern, or a slot's in its place, is painted over the fill, inside its border.
TEST(PatternTest, ThePatternFollowsItsShapeInsideTheBorder) {
  LookBook looks;
  looks.addMaterial("hatched", {kWhite, kInk, 0.1f, {Pattern::hatch, kInk}});
  looks.addMaterial("plain", {kWhite, kWhite, 0.0f});
  const SceneRect rect{0.0f, 0.0f, 2.0f, 2.0f};
  testing::FixedTextMetrics metrics;
  const PaintList paint =
      resolvePaintList({DrawShape{rect, "hatched", 0.2f}, DrawShape{rect, "plain", 0.2f},
                        DrawShape{rect, "hatched", 0.2f, false, std::nullopt, std::nullopt,
                                  PatternMark{Pattern::corner, kBackdrop}}},
                       looks, Viewport(1280, 720), metrics);
  ASSERT_EQ(paint.commands.size(), 5u);
  const auto& framed = std::get<PaintShape>(paint.commands[0]);
  const auto& hatch = std::get<PaintPattern>(paint.commands[1]);
  ASSERT_TRUE(framed.border);
  EXPECT_EQ(hatch.area, framed.border->inner);
  EXPECT_EQ(hatch.kind, Pattern::hatch);
  EXPECT_TRUE(std::holds_alternative<PaintShape>(paint.commands[2]));
  const auto& corner = std::get<PaintPattern>(paint.commands[4]);
  EXPECT_EQ(corner.kind, Pattern::corner);
  EXPECT_EQ(corner.color, kBackdrop);
}

}  // namespace
}  // namespace tapgrid
