// The constructions: magic for every order a level plays, and the exact squares players meet.
#include "magic_square/ms_solution.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "magic_square/ms_rules.h"

namespace tapgrid::magic_square {
namespace {

// Every line sums to the constant and 1 .. n n each appear exactly once.
::testing::AssertionResult isMagic(const Grid& square, int n) {
  // The row count and each row's length are checked first, so verifyMagicSquareGrid further down
  // is handed only a full n by n grid.
  if (square.size() != static_cast<std::size_t>(n)) {
    return ::testing::AssertionFailure() << square.size() << " rows";
  }
  std::set<std::int32_t> seen;
  for (const auto& row : square) {
    if (row.size() != static_cast<std::size_t>(n)) {
      return ::testing::AssertionFailure() << "a row of " << row.size();
    }
    for (const std::int32_t v : row) {
      // The range test runs before the insert, and insert reports false for a number already in
      // the set. With n * n cells, no repeat and nothing outside 1 .. n * n, every number must be
      // there, so no separate search for missing ones is needed.
      if (v < 1 || v > n * n || !seen.insert(v).second) {
        return ::testing::AssertionFailure() << v << " out of range or repeated";
      }
    }
  }
  if (!verifyMagicSquareGrid(square, n, MS_Solution::calculateSumOfSquare(n))) {
    return ::testing::AssertionFailure()
           << "a line misses " << MS_Solution::calculateSumOfSquare(n);
  }
  return ::testing::AssertionSuccess();
}

TEST(MS_Solution, EveryPlayedOrderAndEveryOddOrderIsMagic) {
  for (int n = 3; n <= 7; ++n) EXPECT_TRUE(isMagic(MS_Solution::getSolutionMatrix(n), n)) << n;
  // The walk is claimed to stay inside the square for every odd order; a wider sweep
  // would catch an index leaving it (the sanitizer build reports that as an error).
  for (int n = 1; n <= 41; n += 2) EXPECT_TRUE(isMagic(MS_Solution::generateSquare(n), n)) << n;
  // The block swap gives a magic square only when the order is a multiple of four, hence the step
  // of 4.
  for (int n = 4; n <= 24; n += 4) EXPECT_TRUE(isMagic(MS_Solution::doublyEven(n), n)) << n;
}

TEST(MS_Solution, SquaresMatchTheKnownRowsCellForCell) {
  struct Case {
    int n;
    Grid rows;
  };
  const Case cases[] = {
      {1, {{1}}},
      {3, {{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}},
      {4, {{16, 2, 3, 13}, {5, 11, 10, 8}, {9, 7, 6, 12}, {4, 14, 15, 1}}},
      {5,
       {{9, 3, 22, 16, 15},
        {2, 21, 20, 14, 8},
        {25, 19, 13, 7, 1},
        {18, 12, 6, 5, 24},
        {11, 10, 4, 23, 17}}},
      {6,
       {{35, 1, 6, 26, 19, 24},
        {3, 32, 7, 21, 23, 25},
        {31, 9, 2, 22, 27, 20},
        {8, 28, 33, 17, 10, 15},
        {30, 5, 34, 12, 14, 16},
        {4, 36, 29, 13, 18, 11}}},
      {7,
       {{20, 12, 4, 45, 37, 29, 28},
        {11, 3, 44, 36, 35, 27, 19},
        {2, 43, 42, 34, 26, 18, 10},
        {49, 41, 33, 25, 17, 9, 1},
        {40, 32, 24, 16, 8, 7, 48},
        {31, 23, 15, 14, 6, 47, 39},
        {22, 21, 13, 5, 46, 38, 30}}},
  };
  for (const Case& c : cases) EXPECT_EQ(MS_Solution::getSolutionMatrix(c.n), c.rows) << c.n;
  // Order 8 shows the swap rule: the row counts 1 to 8, and the swapped cells hold 65 minus their
  // count, so 1, 2, 7 and 8 become 64, 63, 58 and 57 while 3 to 6 stay.
  const std::vector<std::int32_t> firstRowOf8{64, 63, 3, 4, 5, 6, 58, 57};
  EXPECT_EQ(MS_Solution::getSolutionMatrix(8).front(), firstRowOf8);
}

TEST(MS_Solution, TheStoredSquareIsAFreshCopyEveryCall) {
  Grid first = MS_Solution::getSolutionMatrix(6);
  // Writing into the returned grid must not reach the stored rows, or a later game of order 6
  // would start from a damaged solution.
  first[0][0] = 0;
  EXPECT_EQ(MS_Solution::getSolutionMatrix(6)[0][0], 35);
}

// Even orders that are neither 6 nor a multiple of four still get a filled grid, but not a magic
// one, so callers can't rely on the result for them. Zero and negative orders give an empty grid.
TEST(MS_Solution, OtherEvenOrdersFallThroughToTheBlockSwap) {
  for (const int n : {2, 10, 14}) {
    EXPECT_EQ(MS_Solution::getSolutionMatrix(n), MS_Solution::doublyEven(n)) << n;
    EXPECT_FALSE(isMagic(MS_Solution::getSolutionMatrix(n), n)) << n;
  }
  EXPECT_TRUE(MS_Solution::getSolutionMatrix(0).empty());
  EXPECT_TRUE(MS_Solution::getSolutionMatrix(-3).empty());
}

TEST(MS_Solution, MagicConstants) {
  // The constant is n * (n * n + 1) / 2; for order 6 that is 6 * 37 / 2 = 111.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 15}, {4, 34}, {5, 65}, {6, 111}, {7, 175}};
  for (const auto& [n, total] : cases) EXPECT_EQ(MS_Solution::calculateSumOfSquare(n), total) << n;
}

}  // namespace
}  // namespace tapgrid::magic_square
