// The puzzle bank: every problem agrees with its answer and has that answer as its only
// completion; levels outside the bank are clamped.
#include "sudoku/sudoku_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {
namespace {

// Checks the puzzle bank with a small solver of its own. fits tells whether a digit is free in a
// cell's row, column and box; countCompletions uses it to search a problem, and isValidSolution to
// test an answer. The cell asked about must be empty when fits runs, since a digit standing there
// would clash with itself. The remaining tests cover clamped levels, reloading and an unfilled
// bank.
bool fits(const Grid& grid, int row, int column, int digit) {
  for (int k = 0; k < 9; ++k) {
    if (grid[row][k] == digit || grid[k][column] == digit) return false;
  }
  const int top = row / 3 * 3;
  const int left = column / 3 * 3;
  for (int r = top; r < top + 3; ++r) {
    for (int c = left; c < left + 3; ++c) {
      if (grid[r][c] == digit) return false;
    }
  }
  return true;
}

// Counts completions by plain backtracking, stopping once `limit` are found.
int countCompletions(Grid& grid, int limit, Grid& lastFound) {
  // Only the first empty cell is tried at each depth, and the function returns from inside the
  // loop; later cells are left to the recursion.
  for (int cell = 0; cell < 81; ++cell) {
    const int row = cell / 9;
    const int column = cell % 9;
    if (grid[row][column] != -1) continue;
    int found = 0;
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
      if (!fits(grid, row, column, digit)) continue;
      grid[row][column] = digit;
      // Passing limit - found keeps the total within the limit: with limit 2 and one found, the
      // next branch looks for just one more.
      found += countCompletions(grid, limit - found, lastFound);
      // Puts the cell back, so the caller's grid is unchanged when the search returns.
      grid[row][column] = -1;
    }
    return found;
  }
  lastFound = grid;
  return 1;
}

bool isValidSolution(const Grid& grid) {
  Grid copy = grid;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const int digit = copy[row][column];
      if (digit < 1 || digit > 9) return false;
      // Lifts the digit out for the check, then puts it back for the cells that follow.
      copy[row][column] = -1;
      if (!fits(copy, row, column, digit)) return false;
      copy[row][column] = digit;
    }
  }
  return true;
}

class SudokuBankTest : public ::testing::Test {
 protected:
  SudokuBankTest() { data.loadData(); }
  SudokuData data;
};

TEST_F(SudokuBankTest, EveryProblemHasItsAnswerAsItsOnlyCompletion) {
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    Grid problem = SudokuConstants::getGridFromString(data.getProblem(level));
    const Grid answer = SudokuConstants::getGridFromString(data.getAnswer(level));
    ASSERT_TRUE(isValidSolution(answer));
    int givens = 0;
    for (int row = 0; row < 9; ++row) {
      for (int column = 0; column < 9; ++column) {
        const int value = problem[row][column];
        ASSERT_TRUE(value == -1 || value == answer[row][column]) << row << "," << column;
        if (value != -1) ++givens;
      }
    }
    EXPECT_GE(givens, 25);
    EXPECT_LE(givens, 37);
    Grid completion{};
    // A limit of 2 is enough to prove uniqueness: a second completion would make the count 2 and
    // end the search.
    EXPECT_EQ(countCompletions(problem, 2, completion), 1);
    EXPECT_EQ(completion, answer);
  }
}

TEST_F(SudokuBankTest, LevelsOutsideTheBankAreClampedToItsEnds) {
  EXPECT_EQ(data.getProblem(-3), data.getProblem(0));
  EXPECT_EQ(data.getProblem(INT_MIN), data.getProblem(0));
  EXPECT_EQ(data.getAnswer(10), data.getAnswer(9));
  EXPECT_EQ(data.getAnswer(INT_MAX), data.getAnswer(9));
  // Guards the checks above: if the last two levels were alike, clamping to the wrong one would
  // pass unnoticed.
  EXPECT_NE(data.getAnswer(8), data.getAnswer(9));
  EXPECT_EQ(data.getTotalLevels(), 9);
}

TEST_F(SudokuBankTest, ReloadingGivesEqualMapsAndAnUnfilledBankReadsEmpty) {
  const auto before = data.sudokuData;
  data.loadData();
  EXPECT_EQ(data.sudokuData, before);
  // Still two entries after a second load, so loading replaces a level's data and does not add to
  // it.
  EXPECT_EQ(data.getDataForSpecificLevel(4).size(), 2u);

  const SudokuData unfilled;
  EXPECT_EQ(unfilled.getProblem(0), "");
  EXPECT_EQ(unfilled.getAnswer(12), "");
}

}  // namespace
}  // namespace tapgrid::sudoku
