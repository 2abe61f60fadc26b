// The queens attacking a cell: rows, columns, both diagonals, and the ones that do not.
#include "n_queens/queen_attackers.h"

#include <gtest/gtest.h>

namespace tapgrid::n_queens {
namespace {

TEST(QueenAttackersTest, AreTheQueensSharingARowColumnOrDiagonal) {
  const QueenPlacement queens{{0, 1}, {1, 3}, {3, 0}, {5, 5}};
  struct Case {
    MyPosTuple cell;
    std::vector<std::pair<int, int>> attackers;
  };
  const std::vector<Case> cases{
      {{0, 3}, {{0, 1}, {1, 3}, {3, 0}}},  // a row, a column and an anti-diagonal
      {{2, 2}, {{1, 3}, {5, 5}}},          // both diagonals, near and far
      {{4, 1}, {{0, 1}, {3, 0}}},          // a column and a diagonal
      {{2, 5}, {{5, 5}}},                  // a column far off
      {{0, 1}, {}},                        // a queen is not its own attacker
      {{2, 4}, {{1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell.x() << "," << c.cell.y());
    std::vector<std::pair<int, int>> found;
    for (const MyPosTuple& queen : attackersOf(c.cell, queens))
      found.emplace_back(queen.x(), queen.y());
    EXPECT_EQ(found, c.attackers);
  }
}

}  // namespace
}  // namespace tapgrid::n_queens
