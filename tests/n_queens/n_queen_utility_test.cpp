// The solver: the first placement in column-then-row order, the same from the fast search
// and from the scanning search, with the work both report.
#include "n_queens/n_queen_utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tapgrid::n_queens {
namespace {

// Holds the solver to a fixed answer and a fixed amount of work for board sizes 4 to 20. In each
// table row, rowByColumn gives the queen's row for columns 0, 1, 2 and so on, followed by the
// expected number of queens set down and of safety tests made. Both searches run against the same
// table, so the fast one must report the counts of the scanning one even if it works differently.
// Separate tests cover sizes outside the table, reuse of one solver and the safety test by itself.
struct SolverCase {
  std::int32_t n;
  std::vector<std::int32_t> rowByColumn;
  std::int64_t placementsTried;
  std::int64_t safetyTests;
};
// GoogleTest finds this function by its name and uses it to print the parameter, so a failing case
// shows its board size instead of raw bytes.
void PrintTo(const SolverCase& c, std::ostream* out) {
  *out << "N=" << c.n;
}

// For N=4 the search sets 2, 3, 2 and 1 queens in columns 0 to 3, which makes 8 placements. It
// tests 2, 8, 9 and 7 cells there, which makes 26. Queens later taken back are included in the
// count.
const SolverCase kCases[] = {
    {4, {1, 3, 0, 2}, 8, 26},
    {5, {0, 2, 4, 1, 3}, 5, 15},
    {6, {1, 3, 5, 0, 2, 4}, 31, 171},
    {7, {0, 2, 4, 6, 1, 3, 5}, 9, 42},
    {8, {0, 4, 7, 5, 2, 6, 1, 3}, 113, 876},
    {9, {0, 2, 5, 7, 1, 3, 8, 6, 4}, 41, 333},
    {10, {0, 2, 5, 7, 9, 4, 8, 1, 3, 6}, 102, 975},
    {11, {0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9}, 52, 517},
    {12, {0, 2, 4, 7, 9, 11, 5, 10, 1, 6, 8, 3}, 261, 3066},
    {13, {0, 2, 4, 1, 8, 11, 9, 12, 3, 5, 7, 10, 6}, 111, 1365},
    {14, {0, 2, 4, 6, 11, 9, 12, 3, 13, 8, 1, 5, 7, 10}, 1899, 26495},
    {15, {0, 2, 4, 1, 9, 11, 13, 3, 12, 8, 5, 14, 6, 10, 7}, 1359, 20280},
    {16, {0, 2, 4, 1, 12, 8, 13, 11, 14, 5, 15, 6, 3, 10, 7, 9}, 10052, 160712},
    {17, {0, 2, 4, 1, 7, 10, 14, 6, 15, 13, 16, 3, 5, 8, 11, 9, 12}, 5374, 91222},
    {18, {0, 2, 4, 1, 7, 14, 11, 15, 12, 16, 5, 17, 6, 3, 10, 8, 13, 9}, 41299, 743229},
    {19, {0, 2, 4, 1, 3, 8, 12, 14, 16, 18, 6, 15, 17, 10, 5, 7, 9, 11, 13}, 2545, 48184},
    {20, {0, 2, 4, 1, 3, 12, 14, 11, 17, 19, 16, 8, 15, 18, 7, 9, 6, 13, 5, 10}, 199635, 3992510},
};

QueenArray placementOf(const std::vector<std::int32_t>& rowByColumn) {
  const std::size_t n = rowByColumn.size();
  QueenArray board(n, std::vector<std::int32_t>(n, 0));
  // Boards are indexed row first, while the table is listed by column: {1, 3, 0, 2} sets (1, 0),
  // (3, 1), (0, 2) and (2, 3).
  for (std::size_t col = 0; col < n; ++col) board[rowByColumn[col]][col] = 1;
  return board;
}

// Counts queens on every line; a solution has exactly one per row and column, at most one
// per diagonal, and nothing but 0 and 1 anywhere.
::testing::AssertionResult isSolution(const QueenArray& board, std::int32_t n) {
  if (board.size() != static_cast<std::size_t>(n)) return ::testing::AssertionFailure() << "rows";
  // A falling diagonal has a constant r - c, shifted by n to stay positive; a rising one has a
  // constant r + c. For n = 4 the indices run from 1 to 7 and from 0 to 6, so 2 * n slots hold
  // both.
  std::vector<int> rows(n), cols(n), falling(2 * n), rising(2 * n);
  for (std::int32_t r = 0; r < n; ++r) {
    // The length is checked before the cells are read, since a short row would otherwise be read
    // past its end.
    if (board[r].size() != static_cast<std::size_t>(n)) {
      return ::testing::AssertionFailure() << "row " << r << " has the wrong length";
    }
    for (std::int32_t c = 0; c < n; ++c) {
      if (board[r][c] != 0 && board[r][c] != 1) return ::testing::AssertionFailure() << "value";
      if (board[r][c] == 0) continue;
      ++rows[r];
      ++cols[c];
      ++falling[r - c + n];
      ++rising[r + c];
    }
  }
  for (std::int32_t i = 0; i < n; ++i) {
    if (rows[i] != 1 || cols[i] != 1) return ::testing::AssertionFailure() << "line " << i;
  }
  for (std::int32_t d = 0; d < 2 * n; ++d) {
    if (falling[d] > 1 || rising[d] > 1) return ::testing::AssertionFailure() << "diagonal";
  }
  return ::testing::AssertionSuccess();
}

class SolverTableTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTableTest, FastSearchGivesTheFirstPlacementWithTheScanningSearchsWork) {
  const SolverCase& c = GetParam();
  N_Queen_Utility fast;
  const QueenArray solution = fast.getNQueenSolution(c.n);
  EXPECT_TRUE(isSolution(solution, c.n));
  EXPECT_EQ(solution, placementOf(c.rowByColumn));
  // The solver's own board must hold the returned solution too, not a half-cleared search state.
  EXPECT_EQ(fast.board, solution);
  EXPECT_EQ(fast.counts().placementsTried, c.placementsTried);
  EXPECT_EQ(fast.counts().safetyTests, c.safetyTests);
}

TEST_P(SolverTableTest, ScanningSearchAgrees) {
  const SolverCase& c = GetParam();
  N_Queen_Utility scanning;
  // solveNQUtil works on the board it is given, so the caller has to supply an all-zero n x n one
  // first; getNQueenSolution needs no such preparation.
  scanning.board = QueenArray(c.n, std::vector<std::int32_t>(c.n, 0));
  ASSERT_TRUE(scanning.solveNQUtil(0, c.n));
  EXPECT_EQ(scanning.board, placementOf(c.rowByColumn));
  EXPECT_EQ(scanning.counts().placementsTried, c.placementsTried);
  EXPECT_EQ(scanning.counts().safetyTests, c.safetyTests);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SolverTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // GoogleTest accepts only plain name characters in a parameter suffix,
                           // so the cases are called 4x4 and so on rather than N=4.
                           return std::to_string(info.param.n) + "x" + std::to_string(info.param.n);
                         });

TEST(SolverEdges, BoardsWithoutAPlacementComeBackEmptyOrZero) {
  struct Case {
    std::int32_t n;
    QueenArray expected;
  };
  // Sizes 2 and 3 have no solution and come back as zero boards of full size, while 0 and negative
  // sizes give an empty board.
  const Case cases[] = {
      {-3, {}}, {0, {}}, {1, {{1}}}, {2, {{0, 0}, {0, 0}}}, {3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    N_Queen_Utility fast;
    EXPECT_EQ(fast.getNQueenSolution(c.n), c.expected) << "N=" << c.n;
    // A negative size cannot be used to build the scanning board, because it would turn into a
    // huge unsigned length.
    if (c.n < 0) continue;
    N_Queen_Utility scanning;
    scanning.board = QueenArray(c.n, std::vector<std::int32_t>(c.n, 0));
    // Size 0 counts as solved because there is no column left to fill.
    EXPECT_EQ(scanning.solveNQUtil(0, c.n), c.n == 0 || c.n == 1) << "N=" << c.n;
    EXPECT_EQ(scanning.board, c.expected) << "N=" << c.n;
    EXPECT_EQ(scanning.counts().placementsTried, fast.counts().placementsTried) << "N=" << c.n;
    EXPECT_EQ(scanning.counts().safetyTests, fast.counts().safetyTests) << "N=" << c.n;
  }
}

TEST(SolverEdges, ASecondSearchLeavesTheFirstResultAloneAndCountsAfresh) {
  N_Queen_Utility solver;
  const QueenArray four = solver.getNQueenSolution(4);
  const QueenArray eight = solver.getNQueenSolution(8);
  EXPECT_EQ(four, placementOf({1, 3, 0, 2}));
  EXPECT_NE(four, placementOf({2, 0, 3, 1}));  // not its mirror image
  EXPECT_EQ(eight, placementOf({0, 4, 7, 5, 2, 6, 1, 3}));
  // The count is that of the 8 x 8 search alone; adding the earlier 4 x 4 search would give 121.
  EXPECT_EQ(solver.counts().placementsTried, 113);
}

TEST(SolverEdges, SafetyTestLooksOnlyLeftOfTheColumn) {
  // A queen at (1, 1): its row, both left diagonals; nothing to its right is seen.
  QueenArray board(4, std::vector<std::int32_t>(4, 0));
  board[1][1] = 1;
  struct Case {
    std::int32_t row, col;
    bool safe;
  };
  const Case cases[] = {
      {1, 2, false}, {1, 3, false},  // same row
      {2, 2, false}, {3, 3, false},  // the upper-left diagonal reaches back to (1, 1)
      {0, 2, false},                 // so does the lower-left one
      {3, 2, true},  {0, 3, true},  {2, 3, true},
      {1, 0, true},  {2, 0, true},  // attacked, but from the right, which is not scanned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(N_Queen_Utility::isSafe(board, c.row, c.col, 4), c.safe)
        << "(" << c.row << ", " << c.col << ")";
  }
  QueenArray lower(4, std::vector<std::int32_t>(4, 0));
  lower[3][0] = 1;
  // From (1, 2) the walk down and left passes (2, 1) and meets the queen at (3, 0). From (2, 2) it
  // passes (3, 1) and leaves the board, so that cell counts as safe.
  EXPECT_FALSE(N_Queen_Utility::isSafe(lower, 1, 2, 4));  // lower-left diagonal
  EXPECT_TRUE(N_Queen_Utility::isSafe(lower, 2, 2, 4));
}

}  // namespace
}  // namespace tapgrid::n_queens
