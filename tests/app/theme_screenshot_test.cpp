// The themes as the real program paints them, read back from its PNGs: the dark theme's
// backdrop and texts, and each state colour shows told apart by more than colour, in
// greyscale and as a deuteranope sees it, in both themes.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/sdl_handles.h"
#include "platform/contrast.h"
#include "platform/scene.h"
#include "platform/theme.h"
#include "platform/viewport.h"
#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::ProgramRun;
using testing::runTapgrid;
using testing::ScratchFolder;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// What `dump` said of one object.
struct Dumped {
  SceneRect box;
  bool active = false;
  std::string text;
  std::string material;
};

std::map<std::string, Dumped> parseDump(const std::string& out) {
  static const std::regex line(
      R"re(\{"name": "([^"]+)".*"active": (true|false), "pos": \[([-0-9.e]+), ([-0-9.e]+), [-0-9.e]+\], "scale": \[([-0-9.e]+), ([-0-9.e]+), [-0-9.e]+\](.*)\})re");
  static const std::regex text(R"re("text": "([^"]*)")re");
  static const std::regex material(R"re("material": "([^"]*)")re");
  std::map<std::string, Dumped> objects;
  for (const std::string& row : testing::linesOf(out)) {
    std::smatch match;
    if (!std::regex_match(row, match, line)) continue;
    Dumped& object = objects[match[1]];
    object.active = match[2] == "true";
    object.box = {std::stof(match[3]), std::stof(match[4]), std::fabs(std::stof(match[5])),
                  std::fabs(std::stof(match[6]))};
    const std::string rest = match[7];
    std::smatch found;
    if (std::regex_search(rest, found, text)) object.text = found[1];
    if (std::regex_search(rest, found, material)) object.material = found[1];
  }
  return objects;
}

Rgb pixelAt(SDL_Surface* image, int x, int y) {
  const Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                       y * image->pitch)[x];
  Rgb rgb;
  SDL_GetRGB(value, image->format, &rgb.r, &rgb.g, &rgb.b);
  return rgb;
}

double toLinear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t fromLinear(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return static_cast<std::uint8_t>(
      std::lround(255.0 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055)));
}

// Two ways of seeing without the usual colours.
enum class Vision { greyscale, deuteranopia };

Rgb seen(Rgb color, Vision vision) {
  if (vision == Vision::greyscale) {
    // As an image editor's desaturation makes it: the luma of the encoded channels.
    const auto grey = static_cast<std::uint8_t>(
        std::lround(0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b));
    return {grey, grey, grey};
  }
  // Machado, Oliveira and Fernandes (2009), deuteranopia at full severity, on linear light.
  static constexpr std::array<std::array<double, 3>, 3> kMatrix{{
      {0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881},
  }};
  const std::array<double, 3> in{toLinear(color.r), toLinear(color.g), toLinear(color.b)};
  std::array<std::uint8_t, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] =
        fromLinear(kMatrix[row][0] * in[0] + kMatrix[row][1] * in[1] + kMatrix[row][2] * in[2]);
  }
  return {out[0], out[1], out[2]};
}

struct Crop {
  SDL_Surface* image;
  PixelRect box;
};

// The pixels where the two crops (laid over each other by their centres) stand 3:1 apart
// as `vision` sees them, and how many pixels were compared.
std::pair<int, int> pixelsApart(const Crop& state, const Crop& plain, Vision vision) {
  const int width = static_cast<int>(std::min(state.box.width, plain.box.width)) - 2;
  const int height = static_cast<int>(std::min(state.box.height, plain.box.height)) - 2;
  const auto origin = [width, height](const PixelRect& box) {
    return std::pair<int, int>(static_cast<int>(box.left + (box.width - width) * 0.5f),
                               static_cast<int>(box.top + (box.height - height) * 0.5f));
  };
  const auto [sx, sy] = origin(state.box);
  const auto [px, py] = origin(plain.box);
  int apart = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb a = seen(pixelAt(state.image, sx + x, sy + y), vision);
      const Rgb b = seen(pixelAt(plain.image, px + x, py + y), vision);
      apart += contrastRatio(a, b) >= 3.0 ? 1 : 0;
    }
  }
  return {apart, std::max(width, 0) * std::max(height, 0)};
}

class ThemeScreenshotTest : public ::testing::Test {
 protected:
  // Runs the script from the collection in the theme; returns the objects its dumps named.
  std::map<std::string, Dumped> run(const std::string& script, Theme theme) {
    const ProgramRun result =
        runTapgrid({"--headless", "--script", "-", "--theme", themeName(theme), "--seed", "5",
                    "--settings", (scratch.path() / "settings").string()},
                   scratch, script);
    EXPECT_EQ(result.exitCode, 0) << result.err << result.out;
    std::filesystem::remove(scratch.path() / "settings");
    std::filesystem::remove(scratch.path() / "games-in-progress");
    return parseDump(result.out);
  }
  std::string shot(const std::string& stem) const {
    return (scratch.path() / (stem + ".png")).string();
  }
  SDL_Surface* load(const std::string& stem) {
    auto found = images.find(stem);
    if (found == images.end()) {
      SurfacePtr raw(IMG_Load(shot(stem).c_str()));
      SurfacePtr converted(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0)
                               : nullptr);
      found = images.emplace(stem, std::move(converted)).first;
    }
    return found->second.get();
  }
  static PixelRect pixels(const SceneRect& box) { return Viewport(kWidth, kHeight).toPixels(box); }

  ScratchFolder scratch;
  std::map<std::string, SurfacePtr> images;
};

std::string screenshot(const std::string& path) {
  return "screenshot " + path + "\n";
}

// The dark theme's first screen and a game's play screen: a dark backdrop, and every text
// 4.5:1 from what it stands on (the most common colour of its box; its ink, the pixel
// standing out most).
TEST_F(ThemeScreenshotTest, TheDarkThemeIsDarkAndItsTextsRead) {
  int judged = 0;
  for (const char* stem : {"collection", "play"}) {
    SCOPED_TRACE(stem);
    const std::string opening =
        std::string(stem) == "play" ? "tap Button_Sudoku\nwait 1\ntap Button_Play\nwait 1\n" : "";
    const auto objects = run(opening + screenshot(shot(stem)) + "dump\n", Theme::dark);
    SDL_Surface* image = load(stem);
    ASSERT_NE(image, nullptr);
    // The backdrop, just inside the scene's top left corner.
    const PixelPoint corner = Viewport(kWidth, kHeight).toPixels(-kSceneWidth * 0.49f, 4.9f);
    EXPECT_LT(
        relativeLuminance(pixelAt(image, static_cast<int>(corner.x), static_cast<int>(corner.y))),
        0.05);
    for (const auto& [name, object] : objects) {
      if (!object.active || object.text.empty()) continue;
      SCOPED_TRACE(name + " \"" + object.text + "\"");
      const PixelRect box = pixels(object.box);
      std::map<std::uint32_t, int> counts;
      std::vector<Rgb> colours;
      for (int y = static_cast<int>(box.top) + 1; y < static_cast<int>(box.top + box.height) - 1;
           ++y) {
        for (int x = static_cast<int>(box.left) + 1; x < static_cast<int>(box.left + box.width) - 1;
             ++x) {
          const Rgb c = pixelAt(image, x, y);
          colours.push_back(c);
          ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
        }
      }
      ASSERT_FALSE(counts.empty());
      const std::uint32_t common =
          std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
          })->first;
      const Rgb backdrop{static_cast<std::uint8_t>(common >> 16),
                         static_cast<std::uint8_t>(common >> 8), static_cast<std::uint8_t>(common)};
      double strongest = 1.0;
      for (const Rgb c : colours) strongest = std::max(strongest, contrastRatio(c, backdrop));
      EXPECT_GE(strongest, 4.5);
      ++judged;
    }
  }
  EXPECT_GT(judged, 10);
}

// A state and its plain counterpart: the same object in two shots, or two like objects.
struct Sign {
  const char* what;
  const char* stateShot;
  const char* stateObject;
  const char* plainShot;
  const char* plainObject;
};

// Each state is told by a sign beyond its colour: 2% of its box at least (a ring, a hatch,
// a folded corner, an underline, a shape) stands 3:1 from the plain look in greyscale and
// under a simulated deuteranopia.
TEST_F(ThemeScreenshotTest, EveryStateReadsWithoutItsColour) {
  const std::string sudoku =
      "tap Button_Sudoku\nwait 1\ntap Button_Play\nwait 1\n" + screenshot(shot("s_base")) +
      "tap Cell_0_0\nwait 0.5\ntap Option_2\nwait 0.5\n" + screenshot(shot("s_typed")) +
      // Level 1's first row holds a given 1 at Cell_0_3.
      "tap Cell_0_2\nwait 0.5\ntap Option_1\nwait 0.5\n" + screenshot(shot("s_clash")) +
      "tap Cell_1_0\nwait 0.5\n" + screenshot(shot("s_selected")) +
      "tap Picker_Close\nwait 0.5\ntap Button_Reset\nwait 1\ntap Button_Hint\nwait 1\n" +
      screenshot(shot("s_hinted")) + "key ArrowDown\nwait 0.5\n" + screenshot(shot("s_focus")) +
      "dump\n";
  const std::string queens =
      "tap Button_NQueens\nwait 1\ntap Button_Play\nwait 1\n"
      "tap Cell_0_1\nwait 1\n" +
      screenshot(shot("q_attacked")) + "tap Button_Hint\nwait 1\n" + screenshot(shot("q_hint")) +
      "dump\n";
  const std::string ticTacToe =
      "tap Button_TicTacToe\nwait 1\ntap Button_Play\nwait 1\ntap Button_Friend\nwait 1\n"
      "tap Button_Size_3\nwait 1\ntap Cell_0_0\nwait 0.5\ntap Cell_1_0\nwait 0.5\n"
      "tap Cell_0_1\nwait 0.5\ntap Cell_1_1\nwait 0.5\n" +
      screenshot(shot("t_play")) + "tap Cell_0_2\nwait 3\n" + screenshot(shot("t_won")) + "dump\n";
  const std::string magic = "tap Button_MagicSquare\nwait 1\ntap Button_Play\nwait 1\n";
  const std::vector<Sign> signs{
      {"a clash", "s_clash", "Cell_0_3", "s_base", "Cell_0_3"},
      {"a hinted digit", "s_hinted", "Cell_0_0", "s_typed", "Cell_0_0"},
      {"the selected cell", "s_selected", "Cell_1_0", "s_base", "Cell_1_0"},
      {"the focus ring", "s_focus", "FocusRing", "s_hinted", "FocusRing"},
      {"an attacked cell", "q_attacked", "Cell_0_0", "q_attacked", "Cell_1_3"},
      {"a hint's queen", "q_hint", "Hint_0_2", "q_attacked", "Cell_0_1"},
      {"the winning line", "t_won", "Cell_0_0", "t_play", "Cell_0_0"},
      {"a hinted magic square cell", "m_hinted", "Hinted", "m_typed", "Hinted"},
      {"the selected magic square cell", "m_selected", "Hinted", "m_base", "Hinted"},
  };
  for (const Theme theme : {Theme::light, Theme::dark}) {
    SCOPED_TRACE(themeName(theme));
    images.clear();
    std::map<std::string, Dumped> objects;
    const std::vector<std::pair<std::string, std::string>> games{
        {"s:", sudoku}, {"q:", queens}, {"t:", ticTacToe}};
    for (const auto& [prefix, script] : games) {
      // Each game's scene is dumped once; the prefix tells the names cells share apart.
      for (auto& [name, object] : run(script, theme)) objects[prefix + name] = object;
    }
    // The magic square's hint lands where the seed says: typed there by hand, for the plain.
    const auto hintRun =
        run(magic + "tap Button_Hint\nwait 2\n" + screenshot(shot("m_hinted")) + "dump\n", theme);
    std::string hinted;
    for (const auto& [name, object] : hintRun) {
      if (object.material == "magic_square_cell_hint") hinted = name;
    }
    ASSERT_FALSE(hinted.empty());
    const std::string number = hintRun.at(hinted + "_Number").text;
    std::string typing = screenshot(shot("m_base")) + "tap " + hinted + "\nwait 0.5\n" +
                         screenshot(shot("m_selected"));
    for (const char digit : number) typing += std::string("key ") + digit + "\n";
    run(magic + typing + "key Enter\nwait 1\n" + screenshot(shot("m_typed")), theme);
    objects["m:Hinted"] = hintRun.at(hinted);

    for (const Sign& sign : signs) {
      SCOPED_TRACE(sign.what);
      const std::string game(1, sign.stateShot[0]);
      const auto state = objects.find(game + ":" + sign.stateObject);
      const auto plain = objects.find(game + ":" + sign.plainObject);
      ASSERT_TRUE(state != objects.end() && plain != objects.end());
      SDL_Surface* stateImage = load(sign.stateShot);
      SDL_Surface* plainImage = load(sign.plainShot);
      ASSERT_TRUE(stateImage != nullptr && plainImage != nullptr);
      for (const Vision vision : {Vision::greyscale, Vision::deuteranopia}) {
        SCOPED_TRACE(vision == Vision::greyscale ? "greyscale" : "deuteranopia");
        const auto [apart, compared] = pixelsApart({stateImage, pixels(state->second.box)},
                                                   {plainImage, pixels(plain->second.box)}, vision);
        EXPECT_GE(apart, std::max(20, compared / 50)) << apart << " of " << compared;
      }
    }
  }
}

}  // namespace
}  // namespace tapgrid
