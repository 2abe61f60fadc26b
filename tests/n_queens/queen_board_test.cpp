// Counted attack marking: the marking order, the counters, the free-cell set, unmarking
// and reset, checked against worked positions and against a recount of a long random game.
#include "n_queens/queen_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tapgrid::n_queens {
namespace {

// Drives QueenBoard through placements, removals and resets and compares its cell values, per-cell
// counters and free-cell set with expected positions. A placement adds one to the counter of its
// own cell and of each cell on its lines, and a removal takes the same ones away. A cell is free
// again only when its counter is back at zero, which is what lets queens share attacked cells. The
// helpers turn board positions and flat indices into Cell values, so that failures print as
// coordinates.
constexpr std::int32_t kEmpty = N_Queen_Constants::emptyGridValue;
constexpr std::int32_t kFilled = N_Queen_Constants::filledGridValue;
constexpr std::int32_t kQueen = N_Queen_Constants::queenGridValue;

struct Cell {
  std::int32_t row, col;
  bool operator==(const Cell&) const = default;
  // Row first, then column: std::set needs this strict order, and it agrees with equality because
  // both fields take part.
  bool operator<(const Cell& other) const {
    return row != other.row ? row < other.row : col < other.col;
  }
};
// GoogleTest finds this operator through the argument's namespace and uses it to print cells in
// failure messages.
std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "(" << c.row << ", " << c.col << ")";
}

// Keeps the order of the input, so a test can check the marking order and not just which cells
// were marked.
std::vector<Cell> cellsOf(const std::vector<MyPosTuple>& positions) {
  std::vector<Cell> cells;
  for (const MyPosTuple& p : positions) cells.push_back({p.x(), p.y()});
  return cells;
}

std::set<Cell> freeCellsOf(const QueenBoard& board) {
  std::set<Cell> cells;
  for (const std::int32_t index : board.freeCells()) {
    // Free cells are flat row-major indices: on a board of size 4, index 6 is row 6 / 4 = 1,
    // column 6 % 4 = 2. Collecting them in a set makes the comparison independent of the order in
    // which the board holds them.
    cells.insert({index / board.size(), index % board.size()});
  }
  return cells;
}

void place(QueenBoard& board, Cell cell) {
  // The first value goes to the cells on the queen's lines, the second to the queen's own cell.
  board.updateAllGridElementsForSelectedElement({cell.row, cell.col}, kFilled, kQueen);
}
void removeQueen(QueenBoard& board, Cell cell) {
  // Empty for both values takes back one mark per cell; a cell that another queen still attacks
  // stays filled.
  board.updateAllGridElementsForSelectedElement({cell.row, cell.col}, kEmpty, kEmpty);
}

TEST(QueenMarking, AQueenMarksItsLinesInOrderAndItsOwnCellLast) {
  QueenBoard board(4);
  const auto changed = board.updateAllGridElementsForSelectedElement({0, 0}, kFilled, kQueen);
  // Row, column, then diagonal, each from the queen outwards. That is 3 + 3 + 3 line cells plus
  // the queen's own, 10 of 16, which leaves the 6 free cells checked below.
  const std::vector<Cell> expected = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0},
                                      {3, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 0}};
  EXPECT_EQ(cellsOf(changed), expected);
  EXPECT_EQ(board.getRemainingBoxes(), 6);
  EXPECT_EQ(freeCellsOf(board), (std::set<Cell>{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}));
  EXPECT_EQ(board.cellAt({0, 0}).myVal, kQueen);
  // A queen counts itself once, so its own cell is not at zero while it stands.
  EXPECT_EQ(board.cellAt({0, 0}).totalTimesUpdated, 1);
  EXPECT_EQ(board.cellAt({2, 2}).myVal, kFilled);
  EXPECT_EQ(board.cellAt({1, 2}).myVal, kEmpty);
}

// Positions built by placing and removing queens, with the counters they must leave.
struct Position {
  // Also serves as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  std::string what;
  std::vector<Cell> placed;
  std::vector<Cell> removed;  // after all placements, in this order
  // Cells that two standing queens mark; an empty list just skips the counter check.
  std::vector<Cell> countingTwo;
  std::set<Cell> free;
};
// GoogleTest calls this to show the parameter by name instead of dumping its bytes.
void PrintTo(const Position& p, std::ostream* out) {
  *out << p.what;
}

class QueenPositionTest : public ::testing::TestWithParam<Position> {};

TEST_P(QueenPositionTest, CountersAndFreeCellsFollowTheStandingQueens) {
  const Position& p = GetParam();
  QueenBoard board(4);
  // All placements come before the first removal, so removals act on counters that already
  // overlap.
  for (const Cell& c : p.placed) place(board, c);
  for (const Cell& c : p.removed) removeQueen(board, c);
  EXPECT_EQ(freeCellsOf(board), p.free);
  EXPECT_EQ(board.getRemainingBoxes(), static_cast<std::int32_t>(p.free.size()));
  for (const Cell& c : p.countingTwo) {
    EXPECT_EQ(board.cellAt({c.row, c.col}).totalTimesUpdated, 2) << c;
    EXPECT_EQ(board.cellAt({c.row, c.col}).myVal, kFilled) << c;
  }
}

// In TwoQueens each queen marks 10 cells, its own included, and 7 cells are marked by both: 10 +
// 10 - 7 = 13 taken, 3 free. Removing the second queen brings those 7 down to one and frees only
// the cells that it alone had marked, giving 6 free.
INSTANTIATE_TEST_SUITE_P(
    FourByFour, QueenPositionTest,
    ::testing::Values(Position{"TwoQueens",
                               {{0, 1}, {1, 3}},
                               {},
                               {{0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 3}, {3, 1}},
                               {{2, 0}, {3, 0}, {3, 2}}},
                      // Cells the other queen still attacks stay taken, counting one.
                      Position{"TwoQueensThenTheSecondRemoved",
                               {{0, 1}, {1, 3}},
                               {{1, 3}},
                               {},
                               {{1, 3}, {2, 0}, {2, 2}, {3, 0}, {3, 2}, {3, 3}}},
                      Position{"ASolution", {{1, 0}, {3, 1}, {0, 2}, {2, 3}}, {}, {}, {}},
                      Position{"ASolutionTakenBackWhole",
                               {{1, 0}, {3, 1}, {0, 2}, {2, 3}},
                               {{2, 3}, {0, 2}, {3, 1}, {1, 0}},
                               {},
                               {{0, 0},
                                {0, 1},
                                {0, 2},
                                {0, 3},
                                {1, 0},
                                {1, 1},
                                {1, 2},
                                {1, 3},
                                {2, 0},
                                {2, 1},
                                {2, 2},
                                {2, 3},
                                {3, 0},
                                {3, 1},
                                {3, 2},
                                {3, 3}}},
                      // Three queens that leave no cell free: the game judges the board at once.
                      Position{"ADeadEnd", {{0, 0}, {1, 2}, {3, 1}}, {}, {}, {}}),
    [](const auto& info) { return info.param.what; });

TEST(QueenMarking, EachLineCellIsVisitedOnceAndTheCountsMatchTheLines) {
  struct Case {
    std::int32_t n, row, col, attacked;
  };
  // The row and column give 2 * (n - 1) cells and each diagonal arm runs to the nearer edge. For
  // (3, 17) on 20 that is 38 plus arms of 3, 2, 2 and 16, so 61. A corner has a single arm, 38 +
  // 19 = 57, and a board of one cell has nothing to attack.
  const Case cases[] = {
      {20, 0, 0, 57},  {20, 0, 19, 57}, {20, 19, 0, 57}, {20, 19, 19, 57}, {20, 10, 10, 75},
      {20, 3, 17, 61}, {4, 1, 1, 11},   {4, 0, 0, 9},    {5, 2, 2, 16},    {1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("N=" + std::to_string(c.n) + " queen (" + std::to_string(c.row) + ", " +
                 std::to_string(c.col) + ")");
    const std::vector<Cell> cells = cellsOf(attackedCells({c.row, c.col}, c.n));
    EXPECT_EQ(static_cast<std::int32_t>(cells.size()), c.attacked);
    // The set drops duplicates, so a smaller size means some cell was visited twice. Such a cell
    // would get two marks from one queen.
    const std::set<Cell> distinct(cells.begin(), cells.end());
    EXPECT_EQ(distinct.size(), cells.size());
    for (const Cell& cell : cells) {
      const bool onALine = cell.row == c.row || cell.col == c.col ||
                           std::abs(cell.row - c.row) == std::abs(cell.col - c.col);
      EXPECT_TRUE(onALine) << cell;
      EXPECT_FALSE(cell.row == c.row && cell.col == c.col);
    }
    QueenBoard board(c.n);
    place(board, {c.row, c.col});
    // The extra one is the queen's own cell, which is taken but not among the attacked cells.
    EXPECT_EQ(board.getRemainingBoxes(), c.n * c.n - c.attacked - 1);
  }
}

TEST(QueenMarking, UnmarkingAFreeCellLeavesItFreeAtZero) {
  QueenBoard board(4);
  // The counter stops at zero instead of going negative, where a later mark would only bring it
  // back to zero. The free count must also stay at 16, not grow by a second entry for the same
  // cell.
  board.updateTotalTimeUpdatedValue({2, 2}, kEmpty);
  EXPECT_EQ(board.cellAt({2, 2}).totalTimesUpdated, 0);
  EXPECT_EQ(board.cellAt({2, 2}).myVal, kEmpty);
  EXPECT_EQ(board.getRemainingBoxes(), 16);

  // The free function returns the updated cell, so the rule can be followed without a board: two
  // marks, then one unmark, leave it filled at one, and the next unmark empties it.
  const QueenCell twice =
      updateTotalTimeUpdatedValue(updateTotalTimeUpdatedValue(QueenCell{}, kFilled), kFilled);
  EXPECT_EQ(twice.totalTimesUpdated, 2);
  const QueenCell once = updateTotalTimeUpdatedValue(twice, kEmpty);
  EXPECT_EQ(once.myVal, kFilled);
  EXPECT_EQ(once.totalTimesUpdated, 1);
  EXPECT_EQ(updateTotalTimeUpdatedValue(once, kEmpty).myVal, kEmpty);
}

TEST(QueenMarking, PositionsOffTheBoardChangeNothing) {
  QueenBoard board(4);
  place(board, {1, 1});
  const std::set<Cell> before = freeCellsOf(board);
  // Row and column must each be in range. With row-major indexing (0, 4) would give index 4, which
  // is the valid cell (1, 0), so a check of the index alone would let it through.
  for (const Cell& off : {Cell{-1, 0}, Cell{0, 4}, Cell{4, 4}, Cell{0, -1}}) {
    EXPECT_TRUE(
        board.updateAllGridElementsForSelectedElement({off.row, off.col}, kEmpty, kEmpty).empty());
    board.updateTotalTimeUpdatedValue({off.row, off.col}, kQueen);
    EXPECT_TRUE(attackedCells({off.row, off.col}, 4).empty());
  }
  EXPECT_EQ(freeCellsOf(board), before);
  // A negative size gives a board with no cells rather than a negative or squared count.
  EXPECT_EQ(QueenBoard(-6).getRemainingBoxes(), 0);
  EXPECT_EQ(QueenBoard(0).size(), 0);
}

// Plays a long game the way the controller does (queens only on free cells, undo from the
// top, reset) and after every step compares the board with a recount from the standing queens.
TEST(QueenMarking, ARandomGameAlwaysMatchesARecount) {
  for (const std::int32_t n : {4, 7, 20}) {
    SCOPED_TRACE("N=" + std::to_string(n));
    // A fixed seed per size makes a failing step repeatable. The raw generator output is used with
    // a remainder because the standard fixes that sequence, while the results of its distributions
    // vary between libraries.
    std::mt19937 random(20240601u + static_cast<unsigned>(n));
    QueenBoard board(n);
    std::vector<Cell> queens;
    for (int step = 0; step < 600; ++step) {
      const unsigned roll = random() % 100;
      // Of 100 rolls, 3 reset, 27 undo and 70 try to place, so boards tend to fill up between
      // resets.
      if (roll < 3) {
        board.resetGrid();
        queens.clear();
      } else if (roll < 30) {
        if (!queens.empty()) {
          removeQueen(board, queens.back());
          queens.pop_back();
        }
      } else {
        const Cell wanted{static_cast<std::int32_t>(random() % n),
                          static_cast<std::int32_t>(random() % n)};
        // A taken cell changes nothing, so the recount is skipped for that step.
        if (board.cellAt({wanted.row, wanted.col}).myVal != kEmpty) continue;
        place(board, wanted);
        queens.push_back(wanted);
      }
      std::set<Cell> expectedFree;
      for (std::int32_t r = 0; r < n; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
          int marks = 0;
          bool hasQueen = false;
          for (const Cell& q : queens) {
            hasQueen = hasQueen || (q.row == r && q.col == c);
            // Each queen adds at most one mark, however the cell relates to it. A queen's own cell
            // matches too, which gives the one mark it holds for itself.
            marks += q.row == r || q.col == c || std::abs(q.row - r) == std::abs(q.col - c);
          }
          const QueenCell cell = board.cellAt({r, c});
          ASSERT_EQ(cell.totalTimesUpdated, marks) << "step " << step << " " << Cell{r, c};
          // The queen is tested first, since its cell also has a mark and would otherwise be
          // expected as filled.
          const std::int32_t value = hasQueen ? kQueen : marks > 0 ? kFilled : kEmpty;
          ASSERT_EQ(cell.myVal, value) << "step " << step << " " << Cell{r, c};
          if (value == kEmpty) expectedFree.insert({r, c});
        }
      }
      ASSERT_EQ(freeCellsOf(board), expectedFree) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace tapgrid::n_queens
