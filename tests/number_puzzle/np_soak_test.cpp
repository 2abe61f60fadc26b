// Long runs of taps in any order at any speed, with the board's rules checked after every
// event, and the check itself shown to catch a broken board.
#include "number_puzzle/np_invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "np_fixture.h"

namespace tapgrid::number_puzzle {
namespace {

class NumberPuzzleSoakTest : public testing::NumberPuzzleTest {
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

TEST_F(NumberPuzzleSoakTest, RandomTapsNeverBreakTheBoardRules) {
  RandomSource chooser(777u);
  startPlay();
  int slides = 0;  // so the run is shown to play, not only to tap
  for (int event = 0; event < 2500; ++event) {
    SCOPED_TRACE("event " + std::to_string(event));
    if (engine.sceneName() != kPlayScene) {
      ASSERT_TRUE(engine.start(kPlayScene));
    }
    const int n = manager().getBoardSize();
    const int pick = chooser.range(0, 100);
    std::string what;
    if (pick < 85) {
      // Mostly beside the hole, so that many taps really slide.
      const MyPosTuple gap = hole();
      const int row =
          chooser.range(0, 2) == 0 ? chooser.range(0, n) : gap.x() + chooser.range(-1, 2);
      const int column =
          chooser.range(0, 2) == 0 ? chooser.range(0, n) : gap.y() + chooser.range(-1, 2);
      what = cellName(row, column);
    } else if (pick < 90) {
      what = "Button_Verify";
    } else if (pick < 94) {
      what = "Button_Reset";
    } else if (pick < 97) {
      what = chooser.range(0, 2) == 0 ? "Button_Next" : "Button_Previous";
    } else {
      what = "Button_Home";
    }
    const int movesBefore = manager().getTotalMoves();
    tapAnywhereOn(what);
    expectRulesHold(what);
    engine.advance(0.3 * chooser.range(0, 8) / 7.0);
    expectRulesHold("the wait after " + what);
    if (engine.sceneName() == kPlayScene && manager().getTotalMoves() > movesBefore) ++slides;
  }
  EXPECT_GT(slides, 200);
}

TEST_F(NumberPuzzleSoakTest, TheCheckReportsABoardThatBrokeTheRules) {
  startPlay();
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty());
  auto& grid = *object("Board").getComponent<NP_MainGrid>();
  grid.swapValues(MyPosTuple(0, 0), MyPosTuple(0, 1));  // two tiles no move could exchange
  std::vector<std::string> problems = checkInvariants(*engine.scene());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(),
            "the board does not hold each tile once and one hole, or cannot be solved");

  grid.swapValues(MyPosTuple(0, 0), MyPosTuple(0, 1));
  object("Label_Moves").getComponent<TextLabel>()->setText("Total Moves : 5");
  problems = checkInvariants(*engine.scene());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(), "the move label is not the move count");

  // A slide the manager did not count: the move count no longer follows the slides.
  ASSERT_TRUE(engine.start(kPlayScene));
  auto& fresh = *object("Board").getComponent<NP_MainGrid>();
  ASSERT_TRUE(fresh.isValidMove(slidable(), manager().getBoardSize()));
  problems = checkInvariants(*engine.scene());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(), "the move count 0 is not the 1 slides made");

  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty()) << "only the play scene is checked";
}

}  // namespace
}  // namespace tapgrid::number_puzzle
