// The real program leaves a sliding-puzzle game in progress that the next run with the same
// settings file continues, and Play instead deals afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/run_program.h"

namespace tapgrid {
namespace {

using testing::linesOf;
using testing::ProgramRun;
using testing::runTapgrid;
using testing::ScratchFolder;

// One dump line per cell label, row by row, then the move label.
std::string dumpBoard() {
  std::string script;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      script += "dump Cell_" + std::to_string(row) + "_" + std::to_string(column) + "_Number\n";
    }
  }
  return script + "dump Label_Moves\n";
}

TEST(NumberPuzzleProgramTest, AGameInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "mine").string();
  // The shared settings path links the three runs, and the fixed seed makes the deal repeatable.
  const std::vector<std::string> arguments{"--game", "number-puzzle", "--headless", "--script",
                                           "-",      "--settings",    settings,     "--seed",
                                           "7"};
  // The deal leaves the hole bottom-right: three slides walk it up and left, one comes back.
  const ProgramRun first = runTapgrid(arguments, scratch,
                                      "tap Button_Play\nwait 0.3\ntap Cell_1_2\nwait 0.3\n"
                                      "tap Cell_1_1\nwait 0.3\ntap Cell_0_1\nwait 0.3\n"
                                      "tap Button_Undo\nwait 0.3\n" +
                                          dumpBoard() + "saved\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::vector<std::string> played = linesOf(first.out);
  ASSERT_EQ(played.size(), 11u) << first.out;
  // The hole goes from Cell_2_2 to Cell_1_2, Cell_1_1 and Cell_0_1, and the undo returns it to
  // Cell_1_1, index 4. Three slides and the undo make 4 moves, with two slides still in force: "at
  // 2".
  EXPECT_NE(played[4].find(R"("text": "")"), std::string::npos) << "the hole " << played[4];
  EXPECT_NE(played[9].find(R"("text": "Total Moves : 4")"), std::string::npos) << played[9];
  EXPECT_NE(played[10].find(R"({"number-puzzle": "tapgrid-game 2\nlevel 0\nmoves 4\nat 2\nboard )"),
            std::string::npos)
      << played[10];
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "mine.games-in-progress"));

  // Another settings path sees nothing of this game: no Continue button, and an empty list of
  // saved games.
  const ProgramRun other = runTapgrid({"--game", "number-puzzle", "--headless", "--script", "-",
                                       "--settings", (scratch.path() / "other").string()},
                                      scratch, "dump Button_Continue\nsaved\n");
  EXPECT_EQ(linesOf(other.out),
            (std::vector<std::string>{R"({"name": "Button_Continue", "missing": true})", "{}"}));

  const ProgramRun second = runTapgrid(
      arguments, scratch,
      "tap Button_Continue\nwait 0.3\n" + dumpBoard() +
          "dump MessageView\ntap Button_Redo\nwait 0.3\ndump Cell_0_1_Number\ndump Label_Moves\n"
          "settings\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const std::vector<std::string> continued = linesOf(second.out);
  // Ten board lines, then MessageView, Cell_0_1, the move label and the settings make 14.
  ASSERT_EQ(continued.size(), 14u) << second.out;
  // Whole dump lines are compared, so all that they report must match, not just the numbers. The
  // loop stops before played[10], which is the saved game.
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(continued[i], played[i]) << "the same board and moves";
  }
  // Continuing must not bring up the message view over the board.
  EXPECT_NE(continued[10].find(R"("active": false)"), std::string::npos) << continued[10];
  EXPECT_NE(continued[11].find(R"("text": "")"), std::string::npos)
      << "the redone slide took the hole to the top row " << continued[11];
  // Redo counts as a move too, taking the restored 4 to 5.
  EXPECT_NE(continued[12].find(R"("text": "Total Moves : 5")"), std::string::npos) << continued[12];
  EXPECT_EQ(continued[13], "{}") << "the settings hold no game";

  const ProgramRun third =
      runTapgrid(arguments, scratch, "tap Button_Play\nwait 0.3\n" + dumpBoard() + "saved\n");
  ASSERT_EQ(third.exitCode, 0) << third.err;
  const std::vector<std::string> fresh = linesOf(third.out);
  ASSERT_EQ(fresh.size(), 11u) << third.out;
  // Index 8 is Cell_2_2, where a new deal leaves the hole; the continued game had it at index 4.
  // With the count at 0 and the saved text empty, nothing of the old game is left.
  EXPECT_NE(fresh[8].find(R"("text": "")"), std::string::npos) << "a deal's hole " << fresh[8];
  EXPECT_NE(fresh[9].find(R"("text": "Total Moves : 0")"), std::string::npos) << fresh[9];
  EXPECT_EQ(fresh[10], R"({"number-puzzle": ""})");
}

}  // namespace
}  // namespace tapgrid
