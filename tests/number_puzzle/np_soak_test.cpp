// Long runs of taps in any order at any speed, with the board's rules checked after every
// event, and the check itself shown to catch a broken board.
#include "number_puzzle/np_invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "np_fixture.h"

namespace tapgrid::number_puzzle {
namespace {

// Joins the game fixture to the invariant checker. The two long runs pick taps from sources with
// fixed seeds and check after each one; the remaining tests break a rule on purpose and expect the
// checker to name it.
class NumberPuzzleSoakTest : public testing::NumberPuzzleTest {
 protected:
  // Reports every problem as a failure of its own, labelled with the tap or wait it followed. The
  // closing ASSERT returns from this helper, not from the test that called it. It may be called
  // after a tap has left the game, since the landing screen yields no problems.
  void expectRulesHold(const std::string& after) {
    const std::vector<std::string> problems = checkInvariants(*engine.scene());
    for (const std::string& problem : problems) ADD_FAILURE() << after << ": " << problem;
    ASSERT_TRUE(problems.empty());
  }
  // Taps wherever the object is, covered or not, the way a hurried finger does.
  void tapAnywhereOn(const std::string& name) {
    // A name that is not in the scene is no tap at all, so callers may pass cells off the board.
    if (const GameObject* target = engine.scene()->find(name)) tapOn(*target);
  }
};

TEST_F(NumberPuzzleSoakTest, RandomTapsNeverBreakTheBoardRules) {
  RandomSource chooser(777u);
  startPlay();
  int slides = 0;  // so the run is shown to play, not only to tap
  for (int event = 0; event < 2500; ++event) {
    SCOPED_TRACE("event " + std::to_string(event));
    // Home may have left the game, and the board size and the hole below are read from the play
    // scene.
    if (engine.sceneName() != kPlayScene) {
      ASSERT_TRUE(engine.start(kPlayScene));
    }
    // Read again for every event, because Next and Previous can change the level.
    const int n = manager().getBoardSize();
    // The limits below are cumulative: a pick of 91 passes 85 and 90 and lands on Reset.
    const int pick = chooser.range(0, 100);
    std::string what;
    if (pick < 85) {
      // Mostly beside the hole, so that many taps really slide.
      const MyPosTuple gap = hole();
      // Row and column are drawn separately, each either from the whole board or from around the
      // hole. With the hole in row 0 this can give row -1, a name that finds no object.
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
    // Waits from nothing up to 0.3 seconds in sevenths, so a draw of 3 waits about 0.129. Short
    // waits let the next tap arrive before the last one has finished.
    engine.advance(0.3 * chooser.range(0, 8) / 7.0);
    expectRulesHold("the wait after " + what);
    // Counts a rise in moves over the tap and its wait. The scene is tested first, because there
    // may be no manager to ask after Home.
    if (engine.sceneName() == kPlayScene && manager().getTotalMoves() > movesBefore) ++slides;
  }
  // Fails a run whose taps hardly ever slid a tile, which would prove little about the rules.
  EXPECT_GT(slides, 200);
}

TEST_F(NumberPuzzleSoakTest, UndoRedoAndContinueInAnyOrderKeepTheRules) {
  RandomSource chooser(4242u);
  startPlay(1);
  int steps = 0;  // undos and redos that changed the board
  for (int event = 0; event < 2500; ++event) {
    SCOPED_TRACE("event " + std::to_string(event));
    if (engine.sceneName() == kLandingScene) {
      // Back to the game: Continue when there is one to continue, else Play.
      const bool resume = engine.scene()->find("Button_Continue") != nullptr;
      // A draw of 0 takes Play even when Continue is offered, so the run meets both new and
      // resumed games.
      tapAnywhereOn(resume && chooser.range(0, 4) != 0 ? "Button_Continue" : "Button_Play");
      engine.advance(0.3);
      ASSERT_EQ(engine.sceneName(), kPlayScene);
      expectRulesHold("the way back");
      continue;
    }
    const int pick = chooser.range(0, 100);
    std::string what;
    if (pick < 50) {
      // Always a tile that can slide, which keeps feeding the history that Undo and Redo walk
      // through.
      what = cellName(slidable());
    } else if (pick < 70) {
      what = "Button_Undo";
    } else if (pick < 88) {
      what = "Button_Redo";
    } else if (pick < 92) {
      what = "Button_Verify";
    } else if (pick < 95) {
      what = "Button_Reset";
    } else {
      what = "Button_Home";
    }
    const TileGrid before = values();
    tapAnywhereOn(what);
    engine.advance(0.3 * chooser.range(0, 8) / 7.0);
    expectRulesHold(what);
    // The random wait may end midway, so this lets the tap finish before the scene and the board
    // are judged.
    engine.advance(0.3);
    if (engine.sceneName() != kPlayScene) continue;
    expectRulesHold("the wait after " + what);
    // Reset changes the board without being a step through the history, so it is left out. An Undo
    // or Redo with nowhere to go leaves the values as they were and is not counted.
    if (what.find("Button_") == 0 && what != "Button_Reset" && values() != before) ++steps;
  }
  EXPECT_GT(steps, 200);
}

TEST(NumberPuzzleRulesCheck, ReportsEachBrokenRuleOfTheValues) {
  constexpr std::int32_t _ = -1;
  // From deal, 5 slides down into the hole to give oneSlide, and then 4 slides right to give
  // twoSlides.
  const TileGrid deal{{1, 2, 3}, {4, 5, 6}, {7, _, 8}};
  const TileGrid oneSlide{{1, 2, 3}, {4, _, 6}, {7, 5, 8}};
  const TileGrid twoSlides{{1, 2, 3}, {_, 4, 6}, {7, 5, 8}};
  struct Case {
    const char* what;
    std::vector<TileGrid> boards;
    // Index of the current board. In the first case it is 1, so oneSlide is on show and twoSlides
    // is still there to redo.
    std::size_t position;
    std::int32_t moves;
    std::vector<std::string> problems;
  };
  // Each faulty case breaks a single rule, so a single message is expected. Moves may exceed the
  // position, as 5 does at position 1, because undos and redos count too, but may not be below it.
  // Exchanging tiles 1 and 2 alone keeps every tile yet flips the parity, which no run of slides
  // can do.
  const Case cases[] = {
      {"slides, undos and redos counted", {deal, oneSlide, twoSlides}, 1, 5, {}},
      {"two tiles no move could exchange",
       {{{2, 1, 3}, {4, 5, 6}, {7, _, 8}}},
       0,
       0,
       {"the board does not hold each tile once and one hole, or cannot be solved"}},
      {"a tile twice",
       {{{1, 1, 3}, {4, 5, 6}, {7, _, 8}}},
       0,
       0,
       {"the board does not hold each tile once and one hole, or cannot be solved"}},
      {"a board of another size",
       {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, _, 15}}},
       0,
       0,
       {"the board is not as large as the level says"}},
      {"two slides in one step",
       {deal, twoSlides},
       1,
       1,
       {"board 1 of the history is not one slide from the one before"}},
      {"a step that changed nothing",
       {deal, deal},
       1,
       1,
       {"board 1 of the history is not one slide from the one before"}},
      {"a slide not counted",
       {deal, oneSlide},
       1,
       0,
       {"the move count 0 is below the 1 steps from the deal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto history = History<TileGrid>::restore(c.boards, c.position);
    ASSERT_TRUE(history.has_value());
    // The whole list is compared, so an extra report fails as much as a missing one. The 3 is the
    // side the level asks for, which the 4x4 case breaks.
    EXPECT_EQ(checkPlayRules(*history, c.moves, 3), c.problems);
  }
}

TEST_F(NumberPuzzleSoakTest, TheCheckReportsAViewThatDoesNotShowTheBoard) {
  startPlay();
  // The untouched scene must pass first, so that the report below can be put down to the changed
  // label.
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty());
  // Changes the label alone. The manager's count stays as it was, so view and game now disagree.
  object("Label_Moves").getComponent<TextLabel>()->setText("Total Moves : 5");
  std::vector<std::string> problems = checkInvariants(*engine.scene());
  // Must stop the test when the list is empty, since front() may not be called then.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(), "the move label is not the move count");

  // Starting the scene again drops the altered move label, leaving the next change as the one
  // problem to find.
  ASSERT_TRUE(engine.start(kPlayScene));
  // No board used in these tests holds 99: even a 9x9 board ends at tile 80.
  object("Cell_0_0_Number").getComponent<TextLabel>()->setText("99");
  problems = checkInvariants(*engine.scene());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems.front(), "cell 0,0 shows another number");

  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty()) << "only the play scene is checked";
}

}  // namespace
}  // namespace tapgrid::number_puzzle
