// A Sudoku game left in progress by one headless run is there to continue in the next run
// with the same settings file; Play instead starts afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/saved_games.h"
#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::linesOf;
using testing::ProgramRun;
using testing::runTapgrid;
using testing::ScratchFolder;

bool holds(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

TEST(SudokuContinueTest, AGameInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "settings").string();
  const std::vector<std::string> arguments{"--game", "sudoku",     "--headless", "--script",
                                           "-",      "--settings", settings};
  // Level 1: [0, 0] and [0, 1] are open, [0, 3] is a given 1.
  const ProgramRun first =
      runTapgrid(arguments, scratch,
                 "tap Button_Play\nwait 0.3\ntap Cell_0_0\nwait 0.3\ntap Option_5\nwait 0.3\n"
                 "tap Cell_0_1\nwait 0.3\ntap Option_4\nwait 0.3\ntap Button_Undo\nwait 0.3\n"
                 "tap Button_Hint\nwait 0.3\nsaved\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(
      holds(linesOf(first.out).back(), R"("sudoku": "tapgrid-game 2\nlevel 0\nmoves 3\nat 1)"))
      << first.out;
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "games-in-progress"));

  const ProgramRun second = runTapgrid(
      arguments, scratch,
      "dump Button_Continue\ntap Button_Continue\nwait 0.3\ndump Label_Moves\n"
      "dump Cell_0_0_Digit\ndump Cell_0_1_Digit\ndump Cell_0_2_Digit\ntap Button_Redo\nwait 0.3\n"
      "dump Cell_0_1_Digit\ndump Label_Moves\nsettings\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  ASSERT_EQ(lines.size(), 8u) << second.out;
  EXPECT_TRUE(holds(lines[0], R"("active": true)")) << lines[0];
  EXPECT_TRUE(holds(lines[1], R"("text": "Moves : 3")")) << lines[1];
  EXPECT_TRUE(holds(lines[2], R"("picture": "sudoku_digit_5")")) << lines[2];
  EXPECT_TRUE(holds(lines[3], R"("picture": "sudoku_digit_3")")) << "the hint: " << lines[3];
  EXPECT_FALSE(holds(lines[4], R"("picture": "sudoku_digit)")) << lines[4];
  EXPECT_TRUE(holds(lines[5], R"("picture": "sudoku_digit_3")")) << "the hint outlives the redo";
  EXPECT_TRUE(holds(lines[6], R"("text": "Moves : 4")")) << lines[6];
  EXPECT_FALSE(holds(lines[7], "tapgrid-game")) << "the settings hold no game";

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

}  // namespace
}  // namespace tapgrid
