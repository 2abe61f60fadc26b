// Clashes and digit styles over plain boards: rows, columns and boxes, both ends of a repeat,
// and the style precedence (a clash shows over every kind of cell).
#include "sudoku/sudoku_marks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tapgrid::sudoku {
namespace {

Grid emptyGrid() {
  Grid grid{};
  for (auto& row : grid) row.fill(-1);
  return grid;
}

using Cell = std::pair<std::size_t, std::size_t>;

TEST(SudokuMarksTest, EveryCellOfARepeatInARowColumnOrBoxClashes) {
  struct Case {
    const char* what;
    std::vector<std::pair<Cell, int>> digits;
    std::vector<Cell> clashing;
  };
  const std::vector<Case> cases{
      {"a row", {{{0, 0}, 3}, {{0, 8}, 3}}, {{0, 0}, {0, 8}}},
      {"a column", {{{1, 4}, 7}, {{8, 4}, 7}}, {{1, 4}, {8, 4}}},
      {"a box, no row or column shared", {{{3, 3}, 5}, {{5, 5}, 5}}, {{3, 3}, {5, 5}}},
      {"three at once", {{{2, 0}, 9}, {{2, 5}, 9}, {{7, 0}, 9}}, {{2, 0}, {2, 5}, {7, 0}}},
      {"different digits", {{{0, 0}, 1}, {{0, 1}, 2}, {{1, 0}, 3}}, {}},
      {"the same digit far apart", {{{0, 0}, 4}, {{4, 4}, 4}, {{8, 8}, 4}}, {}},
      {"out-of-range values are no digits",
       {{{0, 0}, 0}, {{0, 1}, 0}, {{0, 2}, 12}, {{0, 3}, 12}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid grid = emptyGrid();
    for (const auto& [cell, digit] : c.digits) grid[cell.first][cell.second] = digit;
    CellMarks expected{};
    for (const Cell& cell : c.clashing) expected[cell.first][cell.second] = true;
    EXPECT_EQ(clashingCells(grid), expected);
  }
}

TEST(SudokuMarksTest, EachKindOfDigitHasItsStyleAndAClashShowsOverAll) {
  SudokuBoard board;
  board.gridValues = emptyGrid();
  board.gridValues[0][0] = 1;  // given
  board.kinds[0][0] = CellKind::given;
  board.gridValues[0][1] = 2;  // hinted
  board.kinds[0][1] = CellKind::hinted;
  board.gridValues[0][2] = 3;  // typed
  board.gridValues[8][8] = 9;  // typed, clashing with the given below
  board.gridValues[7][8] = 9;
  board.kinds[7][8] = CellKind::given;
  const CellMarks clashes = clashingCells(board.gridValues);
  EXPECT_EQ(digitStyleAt(board, clashes, 0, 0), DigitStyle::given);
  EXPECT_EQ(digitStyleAt(board, clashes, 0, 1), DigitStyle::hinted);
  EXPECT_EQ(digitStyleAt(board, clashes, 0, 2), DigitStyle::typed);
  EXPECT_EQ(digitStyleAt(board, clashes, 0, 3), DigitStyle::none);
  EXPECT_EQ(digitStyleAt(board, clashes, 8, 8), DigitStyle::clash);
  EXPECT_EQ(digitStyleAt(board, clashes, 7, 8), DigitStyle::clash);
  // Three inks apart from one another and from the given's own.
  EXPECT_EQ(inkOf(DigitStyle::given), std::nullopt);
  EXPECT_NE(inkOf(DigitStyle::typed), inkOf(DigitStyle::hinted));
  EXPECT_NE(inkOf(DigitStyle::typed), inkOf(DigitStyle::clash));
  EXPECT_NE(inkOf(DigitStyle::hinted), inkOf(DigitStyle::clash));
}

}  // namespace
}  // namespace tapgrid::sudoku
