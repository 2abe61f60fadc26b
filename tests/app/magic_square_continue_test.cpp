// The real program, run twice with the same settings: a magic-square game left with moves
// and an undo is continued in the second run, and Play instead starts afresh. And its
// running sums as a screenshot shows them.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/sdl_handles.h"
#include "collection/collection.h"
#include "framework/saved_games.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/scenes.h"
#include "platform/engine.h"
#include "platform/viewport.h"
#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::linesOf;
using testing::ProgramRun;
using testing::runTapgrid;
using testing::ScratchFolder;

// Drives the program with scripts and judges it by its exit code, printed lines and files. The
// first test chains runs on one settings path: one leaves a game, the next continues it and the
// last drops it with Play, so their order matters. The second test fills the grid, takes a
// screenshot and counts pixels of exact colours. For that, boxOf reads an object's place from its
// dump line, sumLooks fetches the expected colours from a play scene started in the test process,
// and pixelsOf compares the two with the image.
TEST(MagicSquareContinueTest, AGameInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "mine").string();
  const std::vector<std::string> arguments{"--game", "magic-square", "--headless", "--script",
                                           "-",      "--settings",   settings};
  const ProgramRun first = runTapgrid(arguments, scratch,
                                      "tap Button_Play\nwait 0.3\n"
                                      "tap Cell_0_0\nwait 0.3\ntap Key_4\nwait 0.3\n"
                                      "tap Key_Ok\nwait 0.3\n"
                                      "tap Cell_1_1\nwait 0.3\ntap Key_5\nwait 0.3\n"
                                      "tap Key_Ok\nwait 0.3\n"
                                      "tap Button_Undo\nwait 0.3\nsaved\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  // Undo counts as a move of its own: placing 4, placing 5 and taking the 5 back make "moves 3".
  // "at 1" says that one of the two edits is in force; the undone one stays listed, which is what
  // lets Redo work in the next run.
  EXPECT_EQ(linesOf(first.out).back(),
            R"({"magic-square": "tapgrid-game 2\nlevel 0\nmoves 3\nat 1\n)"
            R"(board - - - - - - - - -\nedit 0 1 4\nedit 8 1 5"})");
  // The file's name is the settings path plus a suffix, so a game belongs to its --settings path.
  // The run on "other" below therefore has no Continue button.
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "mine.games-in-progress"));

  const ProgramRun other = runTapgrid({"--game", "magic-square", "--headless", "--script", "-",
                                       "--settings", (scratch.path() / "other").string()},
                                      scratch, "dump Button_Continue\n");
  EXPECT_EQ(linesOf(other.out),
            (std::vector<std::string>{R"({"name": "Button_Continue", "missing": true})"}));

  // Continue has to bring back the history as well as the numbers: Cell_1_1 is empty until Redo
  // returns its 5, and that redo raises the moves from 3 to 4.
  const ProgramRun second = runTapgrid(arguments, scratch,
                                       "tap Button_Continue\nwait 0.3\ndump Label_Moves\n"
                                       "dump Cell_0_0_Number\ndump Cell_1_1_Number\n"
                                       "tap Button_Redo\nwait 0.3\ndump Cell_1_1_Number\n"
                                       "dump Label_Moves\nsettings\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  // Five dumps and the settings line make six; taps and waits print nothing. It is an ASSERT
  // because the lines are indexed next.
  ASSERT_EQ(lines.size(), 6u) << second.out;
  EXPECT_NE(lines[0].find(R"("text": "Total Moves : 3")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("text": "4")"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("text": "")"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(R"("text": "5")"), std::string::npos) << lines[3];
  EXPECT_NE(lines[4].find(R"("text": "Total Moves : 4")"), std::string::npos) << lines[4];
  EXPECT_EQ(lines[5], "{}") << "the settings hold no game";

  const ProgramRun third =
      runTapgrid(arguments, scratch,
                 "tap Button_Play\nwait 0.3\ndump Cell_0_0_Number\ndump Label_Moves\nsaved\n");
  const auto fresh = linesOf(third.out);
  ASSERT_EQ(fresh.size(), 3u) << third.out;
  EXPECT_NE(fresh[0].find(R"("text": "")"), std::string::npos) << fresh[0];
  EXPECT_NE(fresh[1].find(R"("text": "Total Moves : 0")"), std::string::npos) << fresh[1];
  // Play has already emptied the old game before any move is made: the key stays, with an empty
  // text.
  EXPECT_EQ(fresh[2], R"({"magic-square": ""})");
}

// The box a dump line gives an object, in scene units.
SceneRect boxOf(const std::string& dumped) {
  // The line must hold both labels. The offsets 8 and 10 are the lengths of the searched labels,
  // so each stream starts at the first number: "pos": [1.5, 2, 0] gives centreX 1.5 and centreY 2.
  // `skip` swallows the commas, and z is read but not kept.
  SceneRect box{};
  float z = 0.0f;
  char skip = 0;
  std::istringstream pos(dumped.substr(dumped.find("\"pos\": [") + 8));
  pos >> box.centreX >> skip >> box.centreY >> skip >> z;
  std::istringstream scale(dumped.substr(dumped.find("\"scale\": [") + 10));
  scale >> box.width >> skip >> box.height;
  return box;
}

// Pixels in the box painted exactly `ink`.
int pixelsOf(SDL_Surface* image, const SceneRect& box, Rgb ink) {
  // The viewport takes the image's own size, so the same scene box fits a screenshot of another
  // resolution. The box must lie inside the image, since the loops index the pixels directly.
  const PixelRect pixels = Viewport(image->w, image->h).toPixels(box);
  int count = 0;
  for (int y = static_cast<int>(pixels.top); y < static_cast<int>(pixels.top + pixels.height);
       ++y) {
    // The pitch counts bytes and may exceed the row's width, so the step to row y is made on bytes
    // before the row is read as 32-bit pixels. The surface must have four bytes per pixel.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                      y * image->pitch);
    for (int x = static_cast<int>(pixels.left); x < static_cast<int>(pixels.left + pixels.width);
         ++x) {
      Rgb rgb;
      SDL_GetRGB(row[x], image->format, &rgb.r, &rgb.g, &rgb.b);
      // Only an exact match counts, so edge pixels blended with the background are left out.
      count += rgb == ink ? 1 : 0;
    }
  }
  return count;
}

// The looks the play scene gives its sums.
magic_square::SumLooks sumLooks() {
  // Taking the colours from the scene itself keeps this test in step with a change of palette. The
  // scenes must be registered before start() can find one by name. The looks are returned by
  // value, as the engine ends with this function.
  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random{1u};
  Engine engine(settings, services, random);
  registerAllScenes(engine);
  engine.start(magic_square::kPlayScene);
  return *engine.scene()->find("Board")->getComponent<magic_square::MS_MainGrid>()->sumLooks;
}

// 2 7 6 / 9 5 1 / 4 8 3: every row and the diagonal from the top-right reach 15; the middle
// column adds up to 20.
TEST(MagicSquareSumsScreenshotTest, AFullLineOnTargetIsInTheAccentAndOneOffItInTheWarning) {
  const ScratchFolder scratch;
  const std::string shot = (scratch.path() / "sums.png").string();
  std::string script = "tap Button_Play\nwait 0.3\n";
  const char* numbers[] = {"2", "7", "6", "9", "5", "1", "4", "8", "3"};
  // Cells are numbered row by row: cell 5 becomes Cell_1_2 and gets numbers[5], a 1.
  for (int cell = 0; cell < 9; ++cell) {
    script += "tap Cell_" + std::to_string(cell / 3) + "_" + std::to_string(cell % 3) +
              "\nwait 0.3\ntap Key_" + numbers[cell] + "\nwait 0.3\ntap Key_Ok\nwait 0.3\n";
  }
  script += "wait 1\nscreenshot " + shot +
            " 1280x720\ndump Sum_Row_0\ndump Sum_Row_0_Mark\ndump Sum_Col_1\n";
  const ProgramRun run = runTapgrid({"--game", "magic-square", "--headless", "--script", "-",
                                     "--settings", (scratch.path() / "settings").string()},
                                    scratch, script);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 3u);
  // Counted from the end, the three dumps are found whatever was printed before them: the column's
  // sum is last, the tick second to last and the row's sum third to last.
  const std::string& col = lines[lines.size() - 1];
  ASSERT_NE(col.find(R"("text": "20")"), std::string::npos) << col;
  ASSERT_NE(lines[lines.size() - 3].find(R"("text": "15")"), std::string::npos);

  SurfacePtr raw(IMG_Load(shot.c_str()));
  ASSERT_TRUE(raw) << IMG_GetError();
  // Converting gives the four bytes per pixel that pixelsOf reads, whatever format the PNG was
  // loaded in.
  const SurfacePtr image(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
  const magic_square::SumLooks looks = sumLooks();
  const SceneRect magic = boxOf(lines[lines.size() - 3]);
  const SceneRect tick = boxOf(lines[lines.size() - 2]);
  const SceneRect missed = boxOf(col);
  constexpr int kStroke = 30;  // pixels of a bold sum's core at this size
  // Each sum is checked both ways: enough pixels in its own colour, and none in the other one.
  EXPECT_GT(pixelsOf(image.get(), magic, looks.magic), kStroke);
  EXPECT_GT(pixelsOf(image.get(), tick, looks.magic), 0) << "the tick beside it";
  EXPECT_EQ(pixelsOf(image.get(), magic, looks.missed), 0);
  EXPECT_GT(pixelsOf(image.get(), missed, looks.missed), kStroke);
  EXPECT_EQ(pixelsOf(image.get(), missed, looks.magic), 0);
}

}  // namespace
}  // namespace tapgrid
