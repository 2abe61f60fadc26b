// The play controller driven by taps and the engine clock: start, queens, automatic
// judging, undo, reset, verify, the hint and the level buttons.
#include "n_queens/n_queen_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "n_queen_fixture.h"

namespace tapgrid::n_queens {
namespace {

using testing::Cell;
using testing::kPressTime;

using Labels = std::vector<std::string>;

// Plays whole games through button and cell taps and compares the labels, the pictures, the free
// cells and the stored level after each step. Placing the last queen or filling the last free cell
// triggers a judgement without a further tap, so the chosen cell orders matter: a different order
// could end a game early. Placements and undos count as moves, while verify and the hint do not.
// The level tests reload the play scene, which reads its level back from the settings store.
class NQueenManagerTest : public testing::NQueenTest {
 protected:
  std::set<Cell> allCells() const {
    std::set<Cell> cells;
    for (int r = 0; r < boardSize(); ++r) {
      for (int c = 0; c < boardSize(); ++c) cells.insert({r, c});
    }
    return cells;
  }
  // Both the message panel and the picture must be shown, so a picture alone does not pass as a
  // result.
  bool successShown() const { return shown("MessageView") && shown("SuccessImage"); }
  bool failureShown() const { return shown("MessageView") && shown("FailureImage"); }
};

TEST_F(NQueenManagerTest, FirstStartShowsLevelOneOnAFreeFourByFourBoard) {
  startPlay();
  EXPECT_EQ(infoLabels(), (Labels{"Level : 1", "Moves : 0", "Max Queens : 4", "Total Placed : 0"}));
  EXPECT_EQ(boardSize(), 4);
  // Rows are numbered from 0, so on a 4 x 4 board row 4 is the first that must not exist.
  EXPECT_EQ(engine.scene()->find("Cell_4_0"), nullptr);
  EXPECT_EQ(freeCells(), allCells());
  EXPECT_TRUE(shownQueens().empty());
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_FALSE(shown("HintBoard"));
  EXPECT_TRUE(settings.entries().empty()) << "starting writes nothing";
}

// Out-of-range values act as the nearest level from 0 to 16. Stored 100 acts as 16: the board is
// 20 wide, the label counts from one and says 17, Next wraps to 0 and Previous gives 15. Stored
// -10 acts as 0, so Next gives 1 and Previous wraps to 16.
TEST_F(NQueenManagerTest, StoredLevelsAreClampedForTheBoardTheLabelsAndTheLevelButtons) {
  struct Case {
    int stored;
    int boardSize;
    const char* level;
    int afterNext;
    int afterPrevious;
  };
  const Case cases[] = {
      {16, 20, "Level : 17", 0, 15},    {17, 20, "Level : 17", 0, 15},
      {100, 20, "Level : 17", 0, 15},   {INT_MAX, 20, "Level : 17", 0, 15},
      {1, 5, "Level : 2", 2, 0},        {0, 4, "Level : 1", 1, 16},
      {-1, 4, "Level : 1", 1, 16},      {-2, 4, "Level : 1", 1, 16},
      {-4, 4, "Level : 1", 1, 16},      {-10, 4, "Level : 1", 1, 16},
      {INT_MIN, 4, "Level : 1", 1, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    for (const char* button : {"Button_Next", "Button_Previous"}) {
      // The value is stored again for each button because the tap below replaces it.
      startPlay(c.stored);
      EXPECT_EQ(boardSize(), c.boardSize);
      EXPECT_EQ(label("Label_Level"), c.level);
      EXPECT_EQ(label("Label_MaxQueens"), "Max Queens : " + std::to_string(c.boardSize));
      // Opening the board leaves the raw value in the store; only the level button writes a new
      // one.
      EXPECT_EQ(settings.getInt(N_Queen_Constants::nQueenInfoStoreKey, 0), c.stored);
      tapAndWait(button);
      const bool next = std::string(button) == "Button_Next";
      const int stored = next ? c.afterNext : c.afterPrevious;
      EXPECT_EQ(settings.getInt(N_Queen_Constants::nQueenInfoStoreKey, 0), stored);
      // The reload starts the stored level afresh.
      EXPECT_EQ(engine.sceneName(), kPlayScene);
      EXPECT_EQ(boardSize(), stored + 4);
      EXPECT_EQ(label("Label_Moves"), "Moves : 0");
    }
  }
}

TEST_F(NQueenManagerTest, AStoredTextPlaysTheFirstLevel) {
  // The digits are stored as text, not as a number. Were they converted, the level would be 7 and
  // the board 11 wide.
  settings.setText(N_Queen_Constants::nQueenInfoStoreKey, "7");
  startPlay();
  EXPECT_EQ(boardSize(), 4);
  EXPECT_EQ(label("Label_Level"), "Level : 1");
}

TEST_F(NQueenManagerTest, TheFourthQueenOfASolutionIsJudgedAtOnce) {
  startPlay();
  // These queens take rows 1, 3 and 0 and columns 0, 1 and 2. Only row 2, column 3 is left, and no
  // diagonal reaches it, so the game is still open.
  placeAll({{1, 0}, {3, 1}, {0, 2}});
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_EQ(freeCells(), (std::set<Cell>{{2, 3}}));
  place({2, 3});
  EXPECT_TRUE(successShown());
  EXPECT_FALSE(shown("FailureImage"));
  EXPECT_EQ(infoLabels(), (Labels{"Level : 1", "Moves : 4", "Max Queens : 4", "Total Placed : 4"}));
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{1, 0}, {3, 1}, {0, 2}, {2, 3}}));
  EXPECT_TRUE(freeCells().empty());
}

TEST_F(NQueenManagerTest, APlacementThatLeavesNoFreeCellFailsAtOnce) {
  startPlay();
  // After these two queens (3, 1) is the only free cell: (2, 1) and (2, 3) lie on diagonals of (1,
  // 2), and (3, 3) on the diagonal of (0, 0). The third queen therefore ends the game one short of
  // four.
  placeAll({{0, 0}, {1, 2}});
  EXPECT_FALSE(shown("MessageView"));
  place({3, 1});
  EXPECT_TRUE(failureShown());
  EXPECT_FALSE(shown("SuccessImage"));
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 3");
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
}

TEST_F(NQueenManagerTest, UndoFreesTheCellsNoOtherQueenAttacksAndCountsAMove) {
  startPlay();
  place({0, 0});
  tapAndWait("Button_Undo");
  EXPECT_EQ(freeCells(), allCells());
  placeAll({{1, 0}, {3, 1}, {2, 3}});
  EXPECT_FALSE(shown("MessageView")) << "(0, 2) is still free";
  EXPECT_EQ(freeCells(), (std::set<Cell>{{0, 2}}));
  place({0, 2});
  EXPECT_TRUE(successShown());
  // One placement, one undo, three placements and the last queen make six moves.
  EXPECT_EQ(label("Label_Moves"), "Moves : 6");
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 4");
}

TEST_F(NQueenManagerTest, UndoOnAnEmptyBoardIsAMoveAndChangesNothingElse) {
  startPlay();
  // There is no queen to take back, yet the tap still raises the move count to 1.
  tapAndWait("Button_Undo");
  EXPECT_EQ(infoLabels(), (Labels{"Level : 1", "Moves : 1", "Max Queens : 4", "Total Placed : 0"}));
  EXPECT_EQ(freeCells(), allCells());
  EXPECT_FALSE(shown("MessageView"));
}

TEST_F(NQueenManagerTest, AfterAFailureUndoKeepsThePictureUntilTheNextJudgement) {
  startPlay();
  placeAll({{0, 0}, {1, 2}, {3, 1}});
  ASSERT_TRUE(failureShown());
  tapAndWait("Button_Undo");
  EXPECT_TRUE(failureShown());
  EXPECT_EQ(freeCells(), (std::set<Cell>{{3, 1}}));
  // The queens come off strictly in reverse order.
  tapAndWait("Button_Undo");
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 0}}));
  tapAndWait("Button_Undo");
  EXPECT_TRUE(shownQueens().empty());
  // The failure picture survives even an empty board; only the next judgement replaces it.
  EXPECT_TRUE(failureShown());
  placeAll({{2, 0}, {0, 1}, {3, 2}, {1, 3}});
  EXPECT_TRUE(successShown());
  EXPECT_FALSE(shown("FailureImage"));
  // Three placements, three undos and four more placements make ten; the failed attempt is not
  // forgotten by undoing it.
  EXPECT_EQ(label("Label_Moves"), "Moves : 10");
}

TEST_F(NQueenManagerTest, VerifyCountsQueensOnlyAndIsNotAMove) {
  startPlay();
  // With no queen placed the count is 0 against the 4 needed, so the verdict is failure even
  // though play could go on.
  tapAndWait("Button_Verify");
  EXPECT_TRUE(failureShown()) << "free cells remain, but four queens do not stand";
  place({1, 0});
  tapAndWait("Button_Hint");
  tapAndWait("Button_CloseHint");
  tapAndWait("Button_Verify");
  EXPECT_TRUE(failureShown());
  // Only the placement counted; opening and closing the hint and both verifies added nothing.
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
}

TEST_F(NQueenManagerTest, ResetClearsTheBoardAndTheMessageButLeavesTheHintOpen) {
  startPlay();
  placeAll({{0, 0}, {1, 2}, {3, 1}});
  tapAndWait("Button_Hint");
  ASSERT_TRUE(shown("HintBoard"));
  tapAndWait("Button_Reset");
  EXPECT_EQ(infoLabels(), (Labels{"Level : 1", "Moves : 0", "Max Queens : 4", "Total Placed : 0"}));
  EXPECT_EQ(freeCells(), allCells());
  EXPECT_TRUE(shownQueens().empty());
  for (const Cell& at : allCells()) {
    // The per-cell counter has to return to zero along with the look, because a leftover count
    // would not show in the picture.
    EXPECT_EQ(cell(at).getTotalTimesUpdated(), 0);
    EXPECT_EQ(material(cellName(at)), looks::kEmptyCellMaterial);
  }
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_TRUE(shown("HintBoard"));
  EXPECT_TRUE(manager().placedQueens().empty());
  // Undo after a reset finds nothing to take back.
  tapAndWait("Button_CloseHint");
  tapAndWait("Button_Undo");
  // A queen history that outlived the reset would give undo something to remove; the full set of
  // free cells shows that the board was left as it was.
  EXPECT_EQ(freeCells(), allCells());
}

TEST_F(NQueenManagerTest, TheHintShowsTheSolversPlacementOverTheBoard) {
  struct Case {
    int stored;
    std::set<Cell> queens;
  };
  // The queens are listed column by column, in the order the solver fills them. Stored 0 means a 4
  // x 4 board and stored 4 an 8 x 8 one.
  const Case cases[] = {
      {0, {{1, 0}, {3, 1}, {0, 2}, {2, 3}}},
      {4, {{0, 0}, {4, 1}, {7, 2}, {5, 3}, {2, 4}, {6, 5}, {1, 6}, {3, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    startPlay(c.stored);
    // On the 4 x 4 board this queen is not part of the hinted solution, so the hint cannot have
    // been built around what the player placed.
    place({0, 0});
    EXPECT_FALSE(shown("HintBoard"));
    EXPECT_FALSE(shown("Button_CloseHint"));
    tapAndWait("Button_Hint");
    EXPECT_TRUE(shown("HintBoard"));
    EXPECT_TRUE(shown("Hint_0_0"));
    EXPECT_EQ(hintQueens(), c.queens);
    // The hint is not a move and does not touch the play board.
    EXPECT_EQ(label("Label_Moves"), "Moves : 1");
    EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 0}}));
    tapAndWait("Button_CloseHint");
    EXPECT_FALSE(shown("HintBoard"));
    tapAndWait("Button_Hint");
    EXPECT_TRUE(shown("HintBoard"));
  }
}

// While the hint is open a tap on the board lands on the hint board, never on a hidden
// cell; the buttons stay in reach.
TEST_F(NQueenManagerTest, TheOpenHintBoardTakesTheBoardsTapsButNotTheButtons) {
  // Level index 16 gives the 20 x 20 board, which makes Cell_19_19 its far corner.
  startPlay(16);
  tapAndWait("Button_Hint");
  for (const char* name : {"Cell_0_0", "Cell_10_10", "Cell_19_19"}) {
    const Vec3 centre = object(name).worldPosition();
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &object("HintBoard_Backdrop")) << name;
    engine.tapAt(centre.x, centre.y);
    // A tap acts only after the press time, so without this wait a tap that did reach a cell would
    // go unnoticed by the checks below.
    engine.advance(kPressTime);
  }
  EXPECT_TRUE(shownQueens().empty());
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  for (const char* name : {"Button_Verify", "Button_Undo", "Button_Reset", "Button_Previous",
                           "Button_Next", "Button_Home", "Button_Hint", "Button_CloseHint"}) {
    // The hit test must return the button itself; getting the backdrop here would mean that the
    // open hint blocks it.
    const Vec3 centre = object(name).worldPosition();
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &object(name)) << name;
  }
  tapAndWait("Button_Reset");
  EXPECT_TRUE(shown("HintBoard"));
}

TEST_F(NQueenManagerTest, HomeLoadsTheLandingScreenAndKeepsTheLevel) {
  startPlay(3);
  place({0, 0});
  tapAndWait("Button_Home");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
  EXPECT_EQ(settings.getInt(N_Queen_Constants::nQueenInfoStoreKey, 0), 3);
}

TEST_F(NQueenManagerTest, KeysTapUndoAndCloseTheHint) {
  startPlay();
  place({0, 0});
  EXPECT_TRUE(engine.keyPress("Backspace"));
  // A key press shows the same pressed look as a tap, measured here against the Verify button,
  // which is at rest.
  EXPECT_FLOAT_EQ(object("Button_Undo").localScale().y,
                  object("Button_Verify").localScale().y - 0.07f);
  engine.advance(kPressTime);
  EXPECT_TRUE(shownQueens().empty());
  place({1, 1});
  EXPECT_TRUE(engine.keyPress("Delete"));
  engine.advance(kPressTime);
  EXPECT_TRUE(shownQueens().empty());
  // Two placements and two undos, so an undo by key costs a move just like one by button.
  EXPECT_EQ(label("Label_Moves"), "Moves : 4");

  tapAndWait("Button_Hint");
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(kPressTime);
  EXPECT_FALSE(shown("HintBoard"));
  EXPECT_EQ(engine.sceneName(), kPlayScene) << "the first Escape only closes the hint";

  // With nothing open Escape goes home, as the Home button does.
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(kPressTime);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::n_queens

namespace tapgrid::n_queens {
namespace {

using testing::Cell;
using testing::NQueenTest;

// A refused tap says why: the attackers are outlined for a moment and nothing else changes.
TEST_F(NQueenTest, ATapOnAnAttackedCellOutlinesItsAttackersBriefly) {
  startPlay(0);
  // The refused cell (0, 3) shares row 0 with the first queen and column 3 with the second, so
  // both have to be outlined.
  placeAll({{0, 1}, {1, 3}});
  const auto outlined = [this](Cell at) {
    return object(cellName(at)).getComponent<MaterialSlot>()->outline().has_value();
  };
  // Labels and queens are recorded before the refused tap, to be compared once the outlines are
  // gone.
  const auto before = infoLabels();
  const std::set<Cell> queens = shownQueens();
  tap(cellName({0, 3}));
  EXPECT_TRUE(outlined({0, 1}));
  EXPECT_TRUE(outlined({1, 3}));
  EXPECT_FALSE(outlined({0, 3})) << "the tapped cell is no attacker";
  // The outline is still there after 0.59 s and gone after 0.61 s, which places its end at about
  // 0.6 s without testing the exact instant.
  engine.advance(0.59);
  EXPECT_TRUE(outlined({0, 1}));
  engine.advance(0.02);
  EXPECT_FALSE(outlined({0, 1}));
  EXPECT_FALSE(outlined({1, 3}));
  EXPECT_EQ(infoLabels(), before) << "no move counted";
  EXPECT_EQ(shownQueens(), queens) << "no queen placed";
  EXPECT_EQ(material(cellName({0, 3})), "n_queens_cell_filled");
}

}  // namespace
}  // namespace tapgrid::n_queens
