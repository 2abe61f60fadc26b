// The real program, run twice with the same settings: a magic-square game left with moves
// and an undo is continued in the second run, and Play instead starts afresh.
#include <gtest/gtest.h>

#include <filesystem>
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
  EXPECT_EQ(linesOf(first.out).back(),
            R"({"magic-square": "tapgrid-game 2\nlevel 0\nmoves 3\nat 1\n)"
            R"(board - - - - - - - - -\nedit 0 1 4\nedit 8 1 5"})");
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "mine.games-in-progress"));

  const ProgramRun other = runTapgrid({"--game", "magic-square", "--headless", "--script", "-",
                                       "--settings", (scratch.path() / "other").string()},
                                      scratch, "dump Button_Continue\n");
  EXPECT_EQ(linesOf(other.out),
            (std::vector<std::string>{R"({"name": "Button_Continue", "missing": true})"}));

  const ProgramRun second = runTapgrid(arguments, scratch,
                                       "tap Button_Continue\nwait 0.3\ndump Label_Moves\n"
                                       "dump Cell_0_0_Number\ndump Cell_1_1_Number\n"
                                       "tap Button_Redo\nwait 0.3\ndump Cell_1_1_Number\n"
                                       "dump Label_Moves\nsettings\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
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
  EXPECT_EQ(fresh[2], R"({"magic-square": ""})");
}

}  // namespace
}  // namespace tapgrid
