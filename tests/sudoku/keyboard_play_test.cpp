// Sudoku by keyboard alone: the cursor, digits typed into it, and the shortcuts.
#include <gtest/gtest.h>

#include "tests/sudoku/sudoku_fixture.h"
#include "tests/support/key_script.h"

namespace tapgrid::sudoku::testing {
namespace {

using tapgrid::testing::appendCursorTo;
using tapgrid::testing::runScript;

// Drives the play scene with keys, partly as script lines run in one go and partly as single
// presses whose return value tells whether the key was taken. One test solves a level this way;
// the other follows a single open cell through digits, clears, undo and the picker, then tries a
// given cell. The order of steps matters there, as each starts from the value and focus left by
// the last.
class SudokuCursorKeysTest : public SudokuTest {};

TEST_F(SudokuCursorKeysTest, AWholeLevelIsSolvedWithKeysOnly) {
  startPlay(2);
  const Grid problem = problemOf(2);
  const Grid answer = answerOf(2);
  std::vector<std::string> lines;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      // Givens take no digit, so the script moves the cursor to the open cells only and types the
      // answer there.
      if (problem[row][column] != -1) continue;
      appendCursorTo(lines, 9, row, column);
      lines.push_back("key " + std::to_string(answer[row][column]));
    }
  }
  // The v key asks for the check of the filled board, and the wait gives the success image time to
  // show.
  lines.emplace_back("key v");
  lines.emplace_back("wait 0.3");
  runScript(engine, lines);
  EXPECT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(shown("NumberPicker")) << "typed digits never open the picker";
}

TEST_F(SudokuCursorKeysTest, DigitsClearsAndThePickerActOnTheFocusedOpenCellOnly) {
  startPlay(2);
  const Grid problem = problemOf(2);
  ASSERT_EQ(problem[4][4], -1);
  std::vector<std::string> lines;
  appendCursorTo(lines, 9, 4, 4);
  runScript(engine, lines);
  EXPECT_TRUE(object(cellName(4, 4)).focused());

  struct Case {
    const char* key;
    int value;  // on the cell afterwards
  };
  const Case cases[] = {{"7", 7},  {"3", 3}, {"Backspace", -1}, {"5", 5},
                        {"0", -1}, {"2", 2}, {"Delete", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(engine.keyPress(c.key));
    EXPECT_EQ(board()[4][4], c.value);
  }
  // Four digits and three clears make 4 + 3 = 7, so a clear counts just as a digit does.
  EXPECT_EQ(manager().getTotalMoves(), 7) << "each key is a move, as a picker entry is";
  EXPECT_TRUE(engine.keyPress("Ctrl+z"));
  engine.advance(kPressTime);
  // The last key was Delete on a 2, so a single undo brings the 2 back.
  EXPECT_EQ(board()[4][4], 2);

  // Enter opens the picker on the cell, as a tap does; a digit then picks in the picker.
  EXPECT_TRUE(engine.keyPress("Enter"));
  engine.advance(kPressTime);
  ASSERT_TRUE(shown("NumberPicker"));
  EXPECT_FALSE(engine.keyPress("ArrowLeft")) << "the cursor waits while the picker is open";
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(kPressTime);
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_EQ(engine.sceneName(), kPlayScene) << "Escape closed the picker only";

  // A given cell takes no digit.
  for (int column = 0; column < 9; ++column) {
    // Finds the first given in row 4; the break below stops after that one.
    if (problem[4][column] == -1) continue;
    std::vector<std::string> to;
    appendCursorTo(to, 9, 4, column);
    runScript(engine, to);
    EXPECT_FALSE(engine.keyPress("1")) << column;
    EXPECT_EQ(board()[4][column], problem[4][column]);
    break;
  }
  // With no picker open to close, the same key now leaves the level for the landing scene.
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(0.5);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::sudoku::testing
