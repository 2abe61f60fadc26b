// A Sudoku game left in progress by one headless run is there to continue in the next run
// with the same settings file, its pencil notes with it; Play instead starts afresh. And the
// notes as the program paints them: small digits in their places of the cell.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl_handles.h"
#include "collection/collection.h"
#include "framework/saved_games.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/viewport.h"
#include "platform/visuals.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_manager.h"
#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::linesOf;
using testing::ProgramRun;
using testing::runTapgrid;
using testing::ScratchFolder;

// A plain substring search, so a part may stop short on purpose: "picture": "sudoku_digit with no
// closing quote matches the picture of whichever digit is shown, which lets EXPECT_FALSE tell an
// empty cell.
bool holds(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// Three child processes share one scratch folder and settings path, so whatever passes between
// them must go through files. The first leaves a game behind, the second continues it, the third
// presses Play and must find nothing of it.
TEST(SudokuContinueTest, AGameInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "settings").string();
  // The "-" after --script takes the script from standard input, which is where runTapgrid puts
  // its third argument.
  const std::vector<std::string> arguments{"--game", "sudoku",     "--headless", "--script",
                                           "-",      "--settings", settings};
  // Level 1: [0, 0] and [0, 1] are open, [0, 3] is a given 1.
  const ProgramRun first =
      runTapgrid(arguments, scratch,
                 "tap Button_Play\nwait 0.3\ntap Cell_0_0\nwait 0.3\ntap Option_5\nwait 0.3\n"
                 "tap Cell_0_1\nwait 0.3\ntap Option_4\nwait 0.3\ntap Button_Undo\nwait 0.3\n"
                 "tap Button_Hint\nwait 0.3\nsaved\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The last line printed answers the script's final `saved`. In the raw string each \n is a
  // backslash and an n, as the JSON output escapes it. The 5, the 4, the undo and the hint end at
  // 3 moves, so undoing the 4 does not take its move off the count.
  EXPECT_TRUE(
      holds(linesOf(first.out).back(), R"("sudoku": "tapgrid-game 2\nlevel 0\nmoves 3\nat 1)"))
      << first.out;
  // The game is kept in a file of its own beside the settings file; the second run's `settings`
  // line checks the other half of that split.
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "games-in-progress"));

  // Seven dumps and the closing `settings` print one line each, so the indexes below follow the
  // order of the script. Adding or moving a dump shifts them.
  const ProgramRun second = runTapgrid(
      arguments, scratch,
      "dump Button_Continue\ntap Button_Continue\nwait 0.3\ndump Label_Moves\n"
      "dump Cell_0_0_Digit\ndump Cell_0_1_Digit\ndump Cell_0_2_Digit\ntap Button_Redo\nwait 0.3\n"
      "dump Cell_0_1_Digit\ndump Label_Moves\nsettings\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  // Stops the test before the indexing below can run past the end of a shorter output.
  ASSERT_EQ(lines.size(), 8u) << second.out;
  EXPECT_TRUE(holds(lines[0], R"("active": true)")) << lines[0];
  EXPECT_TRUE(holds(lines[1], R"("text": "Moves : 3")")) << lines[1];
  EXPECT_TRUE(holds(lines[2], R"("picture": "sudoku_digit_5")")) << lines[2];
  EXPECT_TRUE(holds(lines[3], R"("picture": "sudoku_digit_3")")) << "the hint: " << lines[3];
  // Cell_0_2 was never touched, so Continue must not have filled it.
  EXPECT_FALSE(holds(lines[4], R"("picture": "sudoku_digit)")) << lines[4];
  // The redo steps onto the undone 4, which belonged to this same cell. The hint's 3 stays there,
  // yet the move count still goes from 3 to 4.
  EXPECT_TRUE(holds(lines[5], R"("picture": "sudoku_digit_3")")) << "the hint outlives the redo";
  EXPECT_TRUE(holds(lines[6], R"("text": "Moves : 4")")) << lines[6];
  EXPECT_FALSE(holds(lines[7], "tapgrid-game")) << "the settings hold no game";

  // Play, with no move after it, must both reset the board and drop the stored game: the count is
  // 0, the cell that held the 5 is empty, and `saved` gives an empty text for sudoku.
  const ProgramRun third =
      runTapgrid(arguments, scratch,
                 "tap Button_Play\nwait 0.3\ndump Label_Moves\ndump Cell_0_0_Digit\nsaved\n");
  ASSERT_EQ(third.exitCode, 0) << third.err;
  const auto fresh = linesOf(third.out);
  ASSERT_EQ(fresh.size(), 3u) << third.out;
  EXPECT_TRUE(holds(fresh[0], R"("text": "Moves : 0")")) << fresh[0];
  EXPECT_FALSE(holds(fresh[1], R"("picture": "sudoku_digit)")) << fresh[1];
  EXPECT_EQ(fresh[2], R"({"sudoku": ""})");
}

// Level 1: [0, 0] is open. Notes 1, 5 and 9 there, carried into the next run by Continue.
TEST(SudokuContinueTest, NotesContinueInTheNextRunAndCountNoMove) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "settings").string();
  const std::vector<std::string> arguments{"--game", "sudoku",     "--headless", "--script",
                                           "-",      "--settings", settings};
  // A real digit goes in first, while notes are off, so the count stands at 1 and not at its
  // starting value. The n key then turns notes on, and the 1 and 9 must leave that 1 unchanged.
  const ProgramRun first =
      runTapgrid(arguments, scratch,
                 "tap Button_Play\nwait 0.3\ntap Cell_8_8\nwait 0.3\ntap Option_4\nwait 0.3\n"
                 "key n\ntap Cell_0_0\nwait 0.3\ntap Option_1\nwait 0.3\ntap Cell_0_0\nwait 0.3\n"
                 "tap Option_9\nwait 0.3\ndump Label_Moves\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(holds(linesOf(first.out).back(), R"("text": "Moves : 1")")) << first.out;

  // The undo is pressed in a process that never saw the notes being typed, so it works only if the
  // history was carried over with them. It takes back the latest note, the 9.
  const ProgramRun second =
      runTapgrid(arguments, scratch,
                 "tap Button_Continue\nwait 0.3\ndump Cell_0_0_Note_1\ndump Cell_0_0_Note_9\n"
                 "dump Cell_0_0_Note_5\ndump Label_Moves\ntap Button_Undo\nwait 0.3\n"
                 "dump Cell_0_0_Note_9\ndump Label_Moves\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  ASSERT_EQ(lines.size(), 6u) << second.out;
  EXPECT_TRUE(holds(lines[0], R"("active": true)")) << lines[0];
  EXPECT_TRUE(holds(lines[1], R"("active": true)")) << lines[1];
  // Note 5 was not entered. Its object can still be dumped, so it is the active flag that tells a
  // shown note from a hidden one.
  EXPECT_TRUE(holds(lines[2], R"("active": false)")) << lines[2];
  EXPECT_TRUE(holds(lines[3], R"("text": "Moves : 1")")) << lines[3];
  EXPECT_TRUE(holds(lines[4], R"("active": false)")) << "the undo takes the note back";
  EXPECT_TRUE(holds(lines[5], R"("text": "Moves : 1")")) << "and counts no move";
}

// The notes of a cell painted by the program: each in the muted ink, in its own ninth of
// the cell, and gone when a digit is entered there.
class SudokuNotesScreenshotTest : public ::testing::Test {
 protected:
  // The game runs twice in these tests: the child process paints the PNGs, while this engine, in
  // the test's own process, only supplies the positions of the objects. Both must therefore be in
  // the same scene and state for a box to fit the picture.
  SudokuNotesScreenshotTest() : engine_(settings_, services_, random_) {
    registerAllScenes(engine_);
    engine_.start(sudoku::kPlayScene);
    // The same notes as the script's, to learn where the program draws them.
    auto& manager = *engine_.scene()->find("Manager")->getComponent<sudoku::SudokuManager>();
    // Notes mode has to be on before the loop, or the three numbers would be entered as digits.
    manager.toggleNotes();
    for (const std::int32_t digit : {1, 5, 9}) {
      manager.openOptionPanel({0, 0});
      manager.userSelectedNumber(digit);
    }
  }
  // Gives null when the PNG is missing or unreadable, so callers must check. The conversion gives
  // every image four bytes a pixel, which the Uint32 reads in pixelsOf depend on.
  SurfacePtr load(const std::string& stem) const {
    SurfacePtr raw(IMG_Load((scratch.path() / (stem + ".png")).string().c_str()));
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
  }
  // Pixels of the named object's box (at 1280x720) painted exactly `color`.
  int pixelsOf(SDL_Surface* image, const std::string& name, Rgb color) const {
    // The function returns a value, so it cannot use ASSERT_NE; it records the failure and returns
    // 0 in place of following a null pointer.
    const GameObject* found = engine_.scene()->find(name);
    EXPECT_NE(found, nullptr) << name;
    if (found == nullptr) return 0;
    const PixelRect box =
        Viewport(image->w, image->h)
            .toPixels(SceneRect{found->worldPosition().x, found->worldPosition().y,
                                found->worldScale().x, found->worldScale().y});
    int count = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.top + box.height); ++y) {
      // The pitch counts bytes and may include padding after the last pixel, so the row is found
      // on a byte pointer before the cast to pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                        y * image->pitch);
      for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
        Rgb rgb;
        SDL_GetRGB(row[x], image->format, &rgb.r, &rgb.g, &rgb.b);
        // Exact equality leaves out the blended pixels at a digit's edges, so only the solid core
        // of its strokes is counted.
        count += rgb == color ? 1 : 0;
      }
    }
    return count;
  }

  ScratchFolder scratch;

 private:
  MemorySettingsStore settings_;
  RecordingServices services_;
  RandomSource random_{1};
  // Declared last because members are built in order: the store, the services and the random
  // source must exist before the engine receives them, and they outlive it.
  Engine engine_;
};

// These must equal the painted inks channel for channel. With a stale value the counts fall to 0,
// and the checks that expect 0 would then pass whatever is painted, so change them together with
// the theme.
constexpr Rgb kNoteInk{0x5b, 0x66, 0x75};
constexpr Rgb kTypedInk{0x2b, 0x5f, 0xb3};

TEST_F(SudokuNotesScreenshotTest, NotesShowAsSmallDigitsInTheirPlaces) {
  const std::string settings = (scratch.path() / "settings").string();
  const std::string notes = (scratch.path() / "notes.png").string();
  const std::string entered = (scratch.path() / "entered.png").string();
  // The first shot is taken with notes 1, 5 and 9 in the cell. Notes are then switched off, so
  // that the 2 is entered as a digit, and the second shot shows what is left of the notes.
  const ProgramRun run = runTapgrid(
      {"--game", "sudoku", "--headless", "--script", "-", "--settings", settings}, scratch,
      "tap Button_Play\nwait 0.3\ntap Button_Notes\nwait 0.3\n"
      "tap Cell_0_0\nwait 0.3\ntap Option_1\nwait 0.3\ntap Cell_0_0\nwait 0.3\n"
      "tap Option_5\nwait 0.3\ntap Cell_0_0\nwait 0.3\ntap Option_9\nwait 0.3\n"
      "screenshot " +
          notes +
          " 1280x720\n"
          "tap Button_Notes\nwait 0.3\ntap Cell_0_0\nwait 0.3\ntap Option_2\nwait 0.5\n"
          "screenshot " +
          entered + " 1280x720\n");
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const SurfacePtr noted = load("notes");
  const SurfacePtr digit = load("entered");
  ASSERT_TRUE(noted && digit);
  constexpr int kStroke = 8;  // pixels of a small digit's core at 1280x720
  for (const int d : {1, 5, 9}) {
    SCOPED_TRACE(d);
    const std::string note = "Cell_0_0_Note_" + std::to_string(d);
    EXPECT_GT(pixelsOf(noted.get(), note, kNoteInk), kStroke);
    EXPECT_EQ(pixelsOf(digit.get(), note, kNoteInk), 0) << "an entered digit clears the notes";
  }
  // The six other ninths guard the placing: a note drawn in the wrong ninth, or spilling over into
  // its neighbour, leaves ink in one of these boxes.
  for (const int d : {2, 3, 4, 6, 7, 8}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(pixelsOf(noted.get(), "Cell_0_0_Note_" + std::to_string(d), kNoteInk), 0)
        << "a ninth without its note stays empty";
  }
  // The entered digit is searched for in the whole cell and must give more than 32 pixels, four
  // times what a small note has to exceed.
  EXPECT_GT(pixelsOf(digit.get(), "Cell_0_0", kTypedInk), 4 * kStroke);
}

}  // namespace
}  // namespace tapgrid
