// Long runs of taps in any order at any speed, with the match's rules checked after every
// event, and the check itself shown to catch a broken board.
#include "tic_tac_toe/ttt_invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tic_tac_toe/ttt_rules.h"
#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

class TTT_SoakTest : public testing::TicTacToeTest {
 protected:
  void expectRulesHold(const std::string& after) {
    const std::vector<std::string> problems = checkInvariants(*engine.scene());
    for (const std::string& problem : problems) ADD_FAILURE() << after << ": " << problem;
    ASSERT_TRUE(problems.empty());
  }
  // Taps wherever the object is, covered or not, the way a hurried finger does.
  void tapAnywhereOn(const std::string& name) {
    if (const GameObject* target = engine.scene()->find(name)) tapOn(*target);
  }
};

TEST_F(TTT_SoakTest, RandomTapsNeverBreakTheMatchRules) {
  RandomSource chooser(4242u);
  for (const int opponent : {-1, 1}) {
    startMatch(0, opponent);
    for (int event = 0; event < 1500; ++event) {
      SCOPED_TRACE("opponent " + std::to_string(opponent) + ", event " + std::to_string(event));
      if (engine.sceneName() != kMatchScene) {
        ASSERT_TRUE(engine.start(kMatchScene));
      }
      const int n = manager().getBoardSize();
      const int pick = chooser.range(0, 100);
      std::string what;
      if (pick < 82) {
        what = cellName(chooser.range(0, n), chooser.range(0, n));
        tapAnywhereOn(what);
      } else if (pick < 86) {
        what = "key " + std::to_string(chooser.range(1, 10));
        engine.keyPress(what.substr(4));
      } else if (pick < 95) {
        what = "Button_Reset";
        tapAnywhereOn(what);
      } else if (pick < 98) {
        what = "Button_Next";
        tapAnywhereOn(what);
      } else {
        what = "Button_Home";
        tapAnywhereOn(what);
      }
      expectRulesHold(what);
      engine.advance(0.35 * chooser.range(0, 8) / 7.0);
      expectRulesHold("the wait after " + what);
    }
  }
}

// Undo and redo among marks, at any speed, and the match taken up again after Home: the
// value shown always keeps the rules, and so does every board the history holds.
TEST_F(TTT_SoakTest, RandomUndosAndRedosNeverBreakTheMatchRules) {
  struct Pick {
    int below;           // of 100
    const char* button;  // none: a cell
  };
  const Pick picks[] = {{60, nullptr},
                        {78, "Button_Undo"},
                        {92, "Button_Redo"},
                        {96, "Button_Reset"},
                        {100, "Button_Home"}};
  RandomSource chooser(777u);
  for (const int opponent : {-1, 1}) {
    startMatch(2, opponent);
    for (int event = 0; event < 1500; ++event) {
      SCOPED_TRACE("opponent " + std::to_string(opponent) + ", event " + std::to_string(event));
      if (engine.sceneName() != kMatchScene) {
        ASSERT_TRUE(engine.start(kMatchScene));
      }
      const int n = manager().getBoardSize();
      const int pick = chooser.range(0, 100);
      const Pick* chosen = &picks[0];
      while (pick >= chosen->below) ++chosen;
      const std::string what = chosen->button != nullptr
                                   ? std::string(chosen->button)
                                   : cellName(chooser.range(0, n), chooser.range(0, n));
      tapAnywhereOn(what);
      expectRulesHold(what);
      engine.advance(0.35 * chooser.range(0, 8) / 7.0);
      expectRulesHold("the wait after " + what);
      // Home has left the match; a decided match's last board is no match in progress.
      const bool inProgress = engine.sceneName() == kMatchScene && manager().takesMoves();
      ASSERT_TRUE(!inProgress || isOneMatch(manager().history()->history().boards()))
          << "after " << what;
    }
  }
}

TEST_F(TTT_SoakTest, TheCheckReportsABoardThatBrokeTheRules) {
  startFriendMatch();
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty());
  // An X on a cell the match holds empty.
  object(cellName(1, 1) + "_Symbol").getComponent<TextLabel>()->setText(testing::kX);
  const std::vector<std::string> problems = checkInvariants(*engine.scene());
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front(), "cell 1,1 shows \"<color=black>X</color>\"");

  ASSERT_TRUE(engine.start(kMenuScene));
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty()) << "only the match is checked";
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
