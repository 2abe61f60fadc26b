// The board as a value: the moves over it and its saved-game text.
#include <gtest/gtest.h>

#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_data.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {
namespace {

class SudokuBoardValueTest : public ::testing::Test {
 protected:
  static SudokuData bank() {
    SudokuData data;
    data.loadData();
    return data;
  }
  static Grid problem() { return SudokuConstants::getGridFromString(bank().getProblem(0)); }
  static Grid answer() { return SudokuConstants::getGridFromString(bank().getAnswer(0)); }
};

// Level index 0: [0, 0] is open (answer 2), [0, 3] is a given 1.

TEST_F(SudokuBoardValueTest, AFillMakesTheProblemsDigitsGivensAndTheRestOpen) {
  const SudokuBoard board = boardOfProblem(problem());
  EXPECT_EQ(board.gridValues, problem());
  EXPECT_TRUE(takesEntries(board, {0, 0}));
  EXPECT_FALSE(takesEntries(board, {0, 3}));
  EXPECT_FALSE(takesEntries(board, {9, 0}));
  EXPECT_FALSE(board.entered);
}

TEST_F(SudokuBoardValueTest, AnEntryRemembersItsCellAndAHintDoesNot) {
  const SudokuBoard start = boardOfProblem(problem());
  const SudokuBoard entered = withEntry(start, {4, 3}, 6);
  EXPECT_EQ(entered.gridValues[4][3], 6);
  EXPECT_TRUE(takesEntries(entered, {4, 3}));
  ASSERT_TRUE(entered.entered);
  EXPECT_EQ(entered.entered->x(), 4);
  const SudokuBoard hinted = withHint(entered, Hint{{0, 0}, 2});
  EXPECT_EQ(hinted.gridValues[0][0], 2);
  EXPECT_EQ(hinted.kinds[0][0], CellKind::hinted);
  ASSERT_TRUE(hinted.entered);
  EXPECT_EQ(hinted.entered->y(), 3);
  EXPECT_EQ(withEntry(start, {0, 9}, 5), start);
  EXPECT_EQ(withHint(start, Hint{{-1, 0}, 5}), start);
}

TEST_F(SudokuBoardValueTest, EveryBoardPlayReachesReadsBackFromItsText) {
  const SudokuBoard start = boardOfProblem(problem());
  const SudokuBoard entry = withEntry(start, {8, 8}, 9);
  const SudokuBoard cleared = withEntry(entry, {8, 8}, -1);
  const SudokuBoard hinted = withHint(cleared, Hint{{0, 0}, 2});
  for (const SudokuBoard& board : {start, entry, cleared, hinted}) {
    const std::string text = encodeSudokuBoard(board);
    SCOPED_TRACE(text);
    EXPECT_EQ(decodeSudokuBoard(text, problem(), answer()), board);
  }
  EXPECT_EQ(encodeSudokuBoard(hinted).substr(0, 4), "*..1");
  EXPECT_EQ(encodeSudokuBoard(entry).substr(81), " 8,8");
}

TEST_F(SudokuBoardValueTest, AHintedCellNeedsTheAnswersDigitThere) {
  std::string text = encodeSudokuBoard(boardOfProblem(problem()));
  text[0] = '*';
  Grid noAnswer = answer();
  noAnswer[0][0] = -1;
  EXPECT_TRUE(decodeSudokuBoard(text, problem(), answer()));
  EXPECT_FALSE(decodeSudokuBoard(text, problem(), noAnswer));
}

}  // namespace
}  // namespace tapgrid::sudoku
