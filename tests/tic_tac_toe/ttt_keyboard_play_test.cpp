// Tic-tac-toe by keyboard alone: the cursor marks cells; the menu by its focus.
#include <gtest/gtest.h>

#include "tests/support/key_script.h"
#include "tests/tic_tac_toe/ttt_fixture.h"

namespace tapgrid::tic_tac_toe::testing {
namespace {

using tapgrid::testing::appendCursorTo;
using tapgrid::testing::runScript;

class TTT_KeyboardPlayTest : public TicTacToeTest {};

TEST_F(TTT_KeyboardPlayTest, AThreeByThreeMatchAgainstAFriendIsWonWithKeysOnly) {
  startFriendMatch(0);
  std::vector<std::string> lines;
  // X takes the top row, O answers in the middle one.
  for (const auto& [row, column] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}) {
    appendCursorTo(lines, 3, row, column);
    lines.emplace_back("key Enter");
    lines.emplace_back("wait 0.3");
  }
  lines.emplace_back("wait 2");
  runScript(engine, lines);
  EXPECT_EQ(manager().getMatchStatus(), TTT_ResultStatus::Won);
  EXPECT_TRUE(shown("MatchResult"));
  EXPECT_EQ(label("Label_Winner"), kX);
  // The result covers the board: the cursor's keys do not reach the cells under it.
  EXPECT_FALSE(engine.keyPress("ArrowDown"));
  EXPECT_FALSE(engine.keyPress("Enter"));
  engine.advance(0.5);
  EXPECT_EQ(marksOf(valueAt(0, 0)), 3);
}

TEST_F(TTT_KeyboardPlayTest, TheMenuIsWalkedByItsFocusAndEscapeStepsBack) {
  ASSERT_TRUE(engine.start(kMenuScene));
  // The corner's way back to the collection comes first, then Play (no match to continue);
  // the opponent panel then shows Computer and A friend side by side.
  runScript(engine, {"key Tab", "key Tab", "dump Button_Play"});
  EXPECT_TRUE(object("Button_Play").focused());
  runScript(engine, {"key Enter", "wait 0.3"});
  EXPECT_FALSE(object("FocusRing").activeInHierarchy()) << "the ring went with its panel";
  runScript(engine, {"key ArrowRight", "key ArrowRight", "dump Button_Friend"});
  EXPECT_TRUE(object("Button_Friend").focused());
  runScript(engine, {"key Space", "wait 0.3"});
  EXPECT_TRUE(shown("Panel_Level"));
  EXPECT_EQ(settings.getInt("isOpponentComputer", 0), -1);
  runScript(engine, {"key Escape"});
  EXPECT_TRUE(shown("Panel_Opponent"));
  runScript(engine, {"key Escape", "key Escape", "wait 0.1"});
  EXPECT_EQ(engine.sceneName(), kCollectionSceneName);
  EXPECT_FALSE(services.quitRequested);
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe::testing
