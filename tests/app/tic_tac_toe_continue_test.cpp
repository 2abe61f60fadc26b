// A tic-tac-toe match left in one run of the real program is continued by the next run
// with the same settings, with its history; choosing a level instead starts afresh.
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

// Drives the real program through scripted runs that share one settings path, so whatever one run
// saves is there for the next. The first run plays three moves and takes one back, the second
// picks the match up and redoes that move, and the third chooses a level and must find an empty
// board. The runs depend on that order. A side run with another settings path shows that the saved
// match belongs to the settings it was played under.
constexpr const char* kFriendOn3x3 =
    "tap Button_Play\nwait 0.3\ntap Button_Friend\nwait 0.2\ntap Button_Size_3\nwait 0.3\n";

// Matches the whole quoted value, so an empty text only fits a label that is really empty: it
// looks for "text": "" and not for any line with a text field.
bool shows(const std::string& line, const std::string& text) {
  return line.find("\"text\": \"" + text + "\"") != std::string::npos;
}

TEST(TicTacToeContinueTest, AMatchInProgressContinuesInTheNextRun) {
  const ScratchFolder scratch;
  const std::string settings = (scratch.path() / "mine").string();
  const std::vector<std::string> arguments{"--game", "tic-tac-toe", "--headless", "--script",
                                           "-",      "--settings",  settings};
  const ProgramRun first =
      runTapgrid(arguments, scratch,
                 std::string(kFriendOn3x3) +
                     "tap Cell_0_0\nwait 0.3\ntap Cell_1_1\nwait 0.3\ntap Cell_0_2\nwait 0.3\n"
                     "tap Button_Undo\nwait 0.3\nsaved\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  // The script ends with the saved command, so its answer is the last line. In the raw strings \n
  // is a backslash and an n, as JSON escapes it, which keeps the whole match on one output line.
  // Three edits with "at 2" mean that the third is undone but can still be redone.
  EXPECT_EQ(linesOf(first.out).back(),
            R"({"tic-tac-toe": "tapgrid-game 2\nlevel 0\nmoves 4\nat 2\n)"
            R"(board friend X .../.../...\nedit 7 3 O X\nedit 7 8 X X../.O\n)"
            R"(edit 7 5 O X.X"})");
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "mine.games-in-progress"));

  const ProgramRun other = runTapgrid({"--game", "tic-tac-toe", "--headless", "--script", "-",
                                       "--settings", (scratch.path() / "other").string()},
                                      scratch, "dump Button_Continue\n");
  EXPECT_EQ(linesOf(other.out),
            (std::vector<std::string>{R"({"name": "Button_Continue", "missing": true})"}));

  const ProgramRun second = runTapgrid(
      arguments, scratch,
      "tap Button_Continue\nwait 0.3\nscene\ndump Cell_0_0_Symbol\ndump Cell_1_1_Symbol\n"
      "dump Cell_0_2_Symbol\ndump Label_Turn\ntap Button_Redo\nwait 0.3\ndump Cell_0_2_Symbol\n"
      "dump Label_Turn\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  const auto lines = linesOf(second.out);
  // One line for the scene, three cells and the turn, then the cell and the turn again after the
  // redo. The indexing below needs all seven, hence the assertion.
  ASSERT_EQ(lines.size(), 7u) << second.out;
  EXPECT_NE(lines[0].find("TicTacToe\""), std::string::npos) << lines[0];
  EXPECT_TRUE(shows(lines[1], "<color=black>X</color>")) << lines[1];
  EXPECT_TRUE(shows(lines[2], "<color=blue>O</color>")) << lines[2];
  EXPECT_TRUE(shows(lines[3], "")) << lines[3];
  EXPECT_TRUE(shows(lines[4], "<color=black>X's Turn</color>")) << lines[4];
  EXPECT_TRUE(shows(lines[5], "<color=black>X</color>")) << "redo: " << lines[5];
  EXPECT_TRUE(shows(lines[6], "<color=blue>O's Turn</color>")) << lines[6];

  // The settings are the same as before, so a match is still there to continue. Going through the
  // level choice must drop it, and with no move made yet the saved text is empty.
  const ProgramRun third =
      runTapgrid(arguments, scratch, std::string(kFriendOn3x3) + "dump Cell_0_0_Symbol\nsaved\n");
  const auto fresh = linesOf(third.out);
  ASSERT_EQ(fresh.size(), 2u) << third.out;
  EXPECT_TRUE(shows(fresh[0], "")) << fresh[0];
  EXPECT_EQ(fresh[1], R"({"tic-tac-toe": ""})");
}

}  // namespace
}  // namespace tapgrid
