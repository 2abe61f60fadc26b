// The play controller driven by taps and the engine clock: labels, entries, hints,
// verify, reset and the level buttons.
#include "sudoku/sudoku_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

using testing::kPressTime;

// Plays the game through taps and the engine clock, then reads the board, labels, pictures and
// stored level. A tap only starts a press; its action comes 0.2 s later, so tests either use
// tapAndWait or advance the clock in steps to look at both sides of that moment. Entries go
// through a cell, which opens the picker, and then an option, which writes the digit, counts a
// move and closes the picker. Hints, verify, reset and level changes come from their own buttons.
class SudokuManagerTest : public testing::SudokuTest {
 protected:
  // Enters the answer's digit into every open cell of level index 0.
  void enterWholeAnswer() {
    const Grid problem = problemOf(0);
    const Grid answer = answerOf(0);
    for (int row = 0; row < 9; ++row) {
      for (int column = 0; column < 9; ++column) {
        // Goes by the problem and not the current board, so a cell already filled in play is
        // entered again and counts another move.
        if (problem[row][column] == -1) enter(row, column, std::to_string(answer[row][column]));
      }
    }
  }
  int openCellsOfLevel0() const {
    const Grid problem = problemOf(0);
    int open = 0;
    for (const auto& row : problem)
      open += static_cast<int>(std::count(row.begin(), row.end(), -1));
    return open;
  }
  // Matches a whole log line, not a part of one.
  bool logged(const std::string& line) const {
    return std::find(services.logLines.begin(), services.logLines.end(), line) !=
           services.logLines.end();
  }
};

TEST_F(SudokuManagerTest, FirstStartShowsLevelOneWithNoMovesAndNothingOpen) {
  startPlay();
  EXPECT_EQ(label("Label_Level"), "Level : 1");
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_EQ(board(), problemOf(0));
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_TRUE(logged("---Question====" + bank().getProblem(0)));
  EXPECT_TRUE(logged("---gridValuesTemp====81"));
  // The decoder writes an output line for each piece that is not a number, so an empty list means
  // the whole problem parsed.
  EXPECT_TRUE(services.outputLines.empty());
}

TEST_F(SudokuManagerTest, ACellTapOpensThePickerAfterItsPress) {
  startPlay();
  tap(cellName(0, 0));
  // The cell rests at 0.94 and shrinks by 0.01 while pressed, far less than the 0.1 of the
  // function buttons.
  EXPECT_FLOAT_EQ(object(cellName(0, 0)).localScale().x, 0.94f - 0.01f);
  engine.advance(0.1);
  EXPECT_FLOAT_EQ(object(cellName(0, 0)).localScale().x, 0.94f);
  // 0.1 + 0.099 = 0.199 s, just short of the 0.2 s at which the tap acts.
  engine.advance(0.099);
  EXPECT_FALSE(shown("NumberPicker"));
  engine.advance(0.001);
  EXPECT_TRUE(shown("NumberPicker"));
  EXPECT_TRUE(shown("Selection"));
  ASSERT_TRUE(manager().getOpenedCell());
  EXPECT_EQ(manager().getOpenedCell()->x(), 0);
  EXPECT_EQ(manager().getOpenedCell()->y(), 0);
}

TEST_F(SudokuManagerTest, ThePickerOptionsAreTheDigitsThenTheClearOption) {
  startPlay();
  tapAndWait(cellName(0, 0));
  for (int digit = 1; digit <= 9; ++digit) {
    const std::string name = "Option_" + std::to_string(digit);
    EXPECT_EQ(object(name).getComponent<KeyboardElement>()->getMyValue(), digit);
    EXPECT_EQ(object(name + "_Picture").getComponent<PictureSlot>()->picture(),
              looks::digitPicture(digit));
  }
  // -1 is also the value of an empty cell, so clearing is an entry like the digits.
  EXPECT_EQ(object("Option_Clear").getComponent<KeyboardElement>()->getMyValue(), -1);
  EXPECT_EQ(object("Option_Clear_Picture").getComponent<PictureSlot>()->picture(),
            looks::kClearPicture);
}

TEST_F(SudokuManagerTest, EveryEntryCountsAMoveAndClosesThePicker) {
  startPlay();
  tapAndWait(cellName(0, 0));
  tap("Option_2");
  engine.advance(kPressTime - 0.001);
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  engine.advance(0.001);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  EXPECT_EQ(cellPicture(0, 0), "sudoku_digit_2");
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_FALSE(shown("Selection"));

  enter(0, 0, "2");  // the same digit again still counts
  enter(0, 0, "Clear");
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
  EXPECT_EQ(cellPicture(0, 0), std::nullopt);
  // Two entries of 2 and one clear: the clear is kept as a move too.
  EXPECT_EQ(manager().getMoveStack().getTotalElements(), 3u);
}

TEST_F(SudokuManagerTest, TheCloseButtonClosesWithoutAMove) {
  startPlay();
  tapAndWait(cellName(0, 0));
  tapAndWait("Picker_Close");
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_EQ(board(), problemOf(0));
}

TEST_F(SudokuManagerTest, TappingAnotherCellWhileThePickerIsOpenRetargetsIt) {
  startPlay();
  tapAndWait(cellName(0, 0));
  tapAndWait(cellName(0, 1));
  // Picks directly, without enter(), which would tap a cell again and hide whether the second tap
  // changed the target.
  tapAndWait("Option_3");
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_EQ(board()[0][1], 3);
}

TEST_F(SudokuManagerTest, HintsFillEmptyCellsInReadingOrderWithoutMoves) {
  startPlay();
  tapAndWait("Button_Hint");
  EXPECT_EQ(board()[0][0], 2);
  // A hinted cell takes the look of a given.
  EXPECT_EQ(cellMaterial(0, 0), looks::kPrefilledCellMaterial);
  tapAndWait("Button_Hint");
  EXPECT_EQ(board()[0][1], 3);
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_TRUE(logged("---SolutionLength====81"));
  EXPECT_EQ(manager().getMoveStack().getTotalElements(), 0u);
}

TEST_F(SudokuManagerTest, TwoQuickHintTapsGiveTwoHints) {
  startPlay();
  tap("Button_Hint");
  engine.advance(0.05);
  tap("Button_Hint");
  // 0.05 + 0.15 = 0.2 s after the first tap, but only 0.15 s after the second, so one hint has
  // acted so far.
  engine.advance(0.15);
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_EQ(board()[0][1], -1);
  engine.advance(0.05);  // 0.25 s after the first tap
  EXPECT_EQ(board()[0][1], 3);
}

TEST_F(SudokuManagerTest, ACellHintedDuringItsPressOpensNoPicker) {
  // The hint's action comes first and makes [0, 0] a given; the cell's own press ends
  // after that and must not open the picker, or the next digit would overwrite the hint.
  startPlay();
  tap("Button_Hint");
  engine.advance(0.05);
  tap(cellName(0, 0));
  // The hint was tapped 0.05 s before the cell, so it acts now while the cell's press has 0.05 s
  // left.
  engine.advance(0.15);
  ASSERT_EQ(board()[0][0], 2);
  engine.advance(0.05);
  EXPECT_FALSE(shown("NumberPicker"));
  // With no picker open the key has no cell to write to, and neither the hint nor the move count
  // may change.
  engine.keyPress("5");
  engine.advance(kPressTime);
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
}

TEST_F(SudokuManagerTest, AWrongEntryIsNeverCorrectedAndVerifyKeepsFailing) {
  startPlay();
  enter(0, 0, "5");  // the answer is 2
  tapAndWait("Button_Hint");
  // The hint looks for the first empty cell, so it passes over the wrong 5 and fills [0, 1].
  EXPECT_EQ(board()[0][0], 5);
  EXPECT_EQ(board()[0][1], 3);
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("FailureImage"));
  EXPECT_FALSE(shown("SuccessImage"));
}

TEST_F(SudokuManagerTest, VerifyFailsWithEmptyCellsAndSucceedsWithTheWholeAnswer) {
  startPlay();
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("MessageView"));
  EXPECT_TRUE(shown("FailureImage"));

  enterWholeAnswer();
  // One move for each open cell; the verify tap before them counted none.
  EXPECT_EQ(label("Label_Moves"), "Moves : " + std::to_string(openCellsOfLevel0()));
  tap("Button_Verify");
  engine.advance(kPressTime - 0.001);
  EXPECT_TRUE(shown("FailureImage"));  // the old message until verify acts
  engine.advance(0.001);
  EXPECT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(shown("FailureImage"));

  // Solving changes no level.
  EXPECT_EQ(settings.getInt("SudokuLevel", -1), -1);
}

TEST_F(SudokuManagerTest, VerifyFailsWithOneWrongCellInTheMiddleOfTheBoard) {
  startPlay(2);
  const Grid problem = problemOf(2);
  const Grid answer = answerOf(2);
  ASSERT_EQ(problem[4][4], -1) << "the middle cell is open";
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      if (problem[row][column] != -1) continue;
      const bool middle = row == 4 && column == 4;
      // answer % 9 + 1 is always another digit from 1 to 9: 4 becomes 5, and 9 becomes 1.
      const int digit = middle ? answer[row][column] % 9 + 1 : answer[row][column];
      enter(row, column, std::to_string(digit));
    }
  }
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("FailureImage"));
  EXPECT_FALSE(shown("SuccessImage"));
  enter(4, 4, std::to_string(answer[4][4]));
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("SuccessImage"));
}

TEST_F(SudokuManagerTest, AFullBoardGetsNoHintButThePickerStillCloses) {
  startPlay();
  enterWholeAnswer();
  const Grid before = board();
  const std::size_t logSize = services.logLines.size();
  tapAndWait(cellName(0, 0));
  // The picker must be open here, or finding it closed after the hint would prove nothing.
  ASSERT_TRUE(shown("NumberPicker"));
  tapAndWait("Button_Hint");
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_EQ(board(), before);
  // A given hint writes a log line, so an unchanged log size confirms that none was given.
  EXPECT_EQ(services.logLines.size(), logSize);
}

TEST_F(SudokuManagerTest, ResetRestoresTheProblemAndHidesTheMessage) {
  startPlay();
  enter(0, 0, "2");
  tapAndWait("Button_Hint");
  tapAndWait("Button_Verify");
  ASSERT_TRUE(shown("MessageView"));
  tapAndWait("Button_Reset");
  EXPECT_EQ(board(), problemOf(0));
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_TRUE(cell(0, 1).getIsClickable());  // the hinted cell is open again
  // Reset reloads the problem without storing a level.
  EXPECT_EQ(settings.getInt("SudokuLevel", -1), -1);
}

TEST_F(SudokuManagerTest, NextAndPreviousWrapAndReloadThePlayScene) {
  struct Case {
    int stored;
    const char* button;
    int expected;
  };
  // Level indexes run from 0 to 9: next from 9 wraps to 0 and previous from 0 wraps to 9, while 8
  // to 9 shows that the last level is still reached. The label shows the index plus 1.
  const Case cases[] = {{9, "Button_Next", 0},
                        {8, "Button_Next", 9},
                        {0, "Button_Previous", 9},
                        {4, "Button_Next", 5},
                        {4, "Button_Previous", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.stored));
    startPlay(c.stored);
    tapAndWait("Button_Hint");
    tapAndWait(c.button);
    EXPECT_EQ(engine.sceneName(), kPlayScene);
    EXPECT_EQ(settings.getInt("SudokuLevel", -1), c.expected);
    EXPECT_EQ(label("Label_Level"), "Level : " + std::to_string(c.expected + 1));
    EXPECT_EQ(label("Label_Moves"), "Moves : 0");
    EXPECT_EQ(board(), problemOf(c.expected));
  }
}

TEST_F(SudokuManagerTest, HomeGoesToTheLandingScreenAndSavesNothing) {
  startPlay(3);
  tapAndWait("Button_Home");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
  EXPECT_EQ(settings.getInt("SudokuLevel", -1), 3);
}

TEST_F(SudokuManagerTest, FunctionButtonsShrinkByATenthOnEveryAxis) {
  startPlay();
  const Vec3 rest = object("Button_Verify").localScale();
  tap("Button_Verify");
  const Vec3 pressed = object("Button_Verify").localScale();
  EXPECT_FLOAT_EQ(pressed.x, rest.x - 0.1f);
  EXPECT_FLOAT_EQ(pressed.y, rest.y - 0.1f);
  EXPECT_FLOAT_EQ(pressed.z, rest.z - 0.1f);
  engine.advance(0.1);
  // The size is back after 0.1 s, halfway through the press and before verify acts.
  EXPECT_EQ(object("Button_Verify").localScale(), rest);
}

TEST_F(SudokuManagerTest, AnUnknownButtonValueDoesNothing) {
  startPlay();
  manager().ButtonCLicked(static_cast<ButtonType>(17));
  // Well past the 0.2 s press, so a delayed action would have shown by now.
  engine.advance(1.0);
  EXPECT_EQ(engine.sceneName(), kPlayScene);
  EXPECT_FALSE(shown("MessageView"));
}

}  // namespace
}  // namespace tapgrid::sudoku
