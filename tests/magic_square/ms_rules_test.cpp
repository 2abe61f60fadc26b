// The board's rules: verification, the layout of the cells, the cell a hint goes to, and
// what a confirmed keyboard entry does.
#include "magic_square/ms_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/grid_layout.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_solution.h"

namespace tapgrid::magic_square {
namespace {

// Exercises the game's rules as plain functions over a grid, with no scene or controller. A typed
// text is judged against the board it would go on, the used numbers and fullness are worked out
// from the cells, and verification looks at sums alone. A hint needs a cell that is empty and
// whose solution number is not yet placed anywhere. Random picks are compared as sets of cells
// gathered over many draws. E marks an empty cell throughout.
constexpr int E = MS_Constants::emptyGridValue;

TEST(VerifyMagicSquareGrid, SumsDecideAsTheyStand) {
  struct Case {
    const char* name;
    Grid board;
    bool magic;
  };
  // The board for the other diagonal sums to 15 in its rows, its columns and its main diagonal,
  // and fails on 4 + 4 + 4 = 12 alone. In the board with an empty cell the top row gives -1 + 7 +
  // 9 = 15, so fullness has to be tested apart from the sums.
  const Case cases[] = {
      {"solution", {{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}, true},
      {"two numbers swapped in a row", {{7, 2, 6}, {9, 5, 1}, {4, 3, 8}}, false},
      {"columns swapped: only the main diagonal misses", {{7, 2, 6}, {5, 9, 1}, {3, 4, 8}}, false},
      {"only the other diagonal misses", {{6, 5, 4}, {5, 4, 6}, {4, 6, 5}}, false},
      {"one row misses", {{2, 7, 6}, {9, 5, 1}, {4, 3, 9}}, false},
      // An empty cell adds -1 to its lines, like any number.
      {"a row holding an empty cell", {{E, 7, 9}, {15, 5, -5}, {1, 3, 11}}, true},
      // Neither repeats nor range are tested here: the entry check keeps them off the board.
      {"nine fives", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, true},
      {"empty board", makeGrid(3, E), false},
  };
  for (const Case& c : cases) EXPECT_EQ(verifyMagicSquareGrid(c.board, 3, 15), c.magic) << c.name;
}

TEST(VerifyMagicSquareGrid, EveryLevelsSolutionVerifiesAndASwapDoesNot) {
  for (int n = 3; n <= 7; ++n) {
    Grid board = MS_Solution::getSolutionMatrix(n);
    const std::int32_t total = MS_Solution::calculateSumOfSquare(n);
    EXPECT_TRUE(verifyMagicSquareGrid(board, n, total)) << n;
    // Swapping two numbers within a row keeps that row's sum but shifts both columns: for order 3
    // the first column becomes 2 + 9 + 3 = 14.
    std::swap(board[n - 1][0], board[n - 1][1]);
    EXPECT_FALSE(verifyMagicSquareGrid(board, n, total)) << n;
  }
  // A board smaller than the order asked for is never magic, and is never read past its end.
  EXPECT_FALSE(verifyMagicSquareGrid(MS_Solution::getSolutionMatrix(3), 4, 34));
}

TEST(MagicSquareLayout, CellCentresOfTheSmallestAndLargestBoards) {
  struct Case {
    int n;
    std::vector<float> columns;
    std::vector<float> rows;
  };
  // Neighbouring centres lie one cell plus a 0.05 gap apart: for order 3 that is 3.3333 + 0.05 =
  // 3.3833 across. The gaps come on top of full-width cells, so the board grows to the right and
  // downwards, and its middle column sits at 0.05 instead of 0.
  const Case cases[] = {
      {3, {-3.3333f, 0.05f, 3.4333f}, {2.8f, 0.35f, -2.1f}},
      {7,
       {-4.2857f, -2.8071f, -1.3286f, 0.15f, 1.6286f, 3.1071f, 4.5857f},
       {3.4857f, 2.4071f, 1.3286f, 0.25f, -0.8286f, -1.9071f, -2.9857f}},
  };
  for (const Case& c : cases) {
    const GridGeometry geometry = gridGeometry(c.n, MS_Constants::bounds, MS_Constants::gridSpace);
    ASSERT_EQ(geometry.columnCentres.size(), c.columns.size());
    ASSERT_EQ(geometry.rowCentres.size(), c.rows.size());
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
      EXPECT_NEAR(geometry.columnCentres[i], c.columns[i], 1e-4) << c.n << " column " << i;
      EXPECT_NEAR(geometry.rowCentres[i], c.rows[i], 1e-4) << c.n << " row " << i;
    }
    EXPECT_NEAR(geometry.cellWidth, 10.0f / c.n, 1e-5);
    EXPECT_NEAR(geometry.cellHeight, 7.2f / c.n, 1e-5);
  }
}

// The cells `draw` returns over many draws from one seeded source.
template <class Draw>
std::set<std::pair<int, int>> cellsDrawn(Draw draw) {
  // The fixed seed starts each call from the same point, which makes the result repeatable. With
  // 200 draws over a handful of cells a missed one is very unlikely, and an empty set means that
  // no draw found a cell.
  RandomSource random(7u);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 200; ++i) {
    const std::optional<MyPosTuple> cell = draw(random);
    if (cell) seen.insert({cell->x(), cell->y()});
  }
  return seen;
}

using Cells = std::set<std::pair<int, int>>;

TEST(FindEmptyCell, DrawsOnlyAmongEmptyCells) {
  const Grid full = MS_Solution::getSolutionMatrix(3);
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findEmptyCell(full, r); }), Cells{});

  Grid one = full;
  // This lone cell also fixes the order of the pair: row 1, column 2 must come back as x = 1, y =
  // 2.
  one[1][2] = E;
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findEmptyCell(one, r); }), (Cells{{1, 2}}));

  Grid three = one;
  three[0][0] = E;
  three[2][1] = E;
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findEmptyCell(three, r); }),
            (Cells{{0, 0}, {1, 2}, {2, 1}}));
}

TEST(FindHintCell, NeverPicksACellWhoseNumberIsAlreadyOnTheBoard) {
  const Grid solution = MS_Solution::getSolutionMatrix(3);  // 2 7 6 / 9 5 1 / 4 3 8
  Grid board = makeGrid(3, E);
  board[2][2] = 2;  // the player wrote the top-left cell's number in the bottom-right cell
  board[1][1] = 5;  // and the centre's own number in the centre
  Cells expected;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) expected.insert({r, c});
  }
  // The top left is empty but its 2 is already placed; the other two cells are occupied. That
  // leaves six.
  expected.erase({0, 0});
  expected.erase({1, 1});
  expected.erase({2, 2});
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findHintCell(board, solution, r); }),
            expected);

  // Every empty cell's number is elsewhere: no hint, as on a full board.
  const Grid stuck{{E, 2, 3}, {4, 5, 6}, {9, 8, 7}};
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findHintCell(stuck, solution, r); }), Cells{});
  EXPECT_EQ(cellsDrawn([&](RandomSource& r) { return findHintCell(solution, solution, r); }),
            Cells{});
}

TEST(CheckEntry, VerdictsOnAConfirmedEntry) {
  Grid board = makeGrid(3, E);
  board[0][0] = 4;
  const MyPosTuple centre(1, 1);
  struct Case {
    const char* typed;
    MyPosTuple cell;
    EntryVerdict verdict;
    std::int32_t value;
  };
  // The value alone cannot tell a clear from unreadable text, as both give -1, so the verdict must
  // be read first. 4294967301 is 2^32 + 5, which is how a wrapped value would have become 5.
  const Case cases[] = {
      {"", centre, EntryVerdict::clear, E},
      {"9", centre, EntryVerdict::accept, 9},
      {"1", centre, EntryVerdict::accept, 1},
      {"07", centre, EntryVerdict::accept, 7},
      {"0", centre, EntryVerdict::outOfRange, 0},
      {"10", centre, EntryVerdict::outOfRange, 10},
      {"-3", centre, EntryVerdict::outOfRange, -3},
      {"x", centre, EntryVerdict::outOfRange, -1},
      // Too long for 32 bits: refused, never wrapped into 5.
      {"4294967301", centre, EntryVerdict::outOfRange, -1},
      {"99999999999999999999999", centre, EntryVerdict::outOfRange, -1},
      {"4", centre, EntryVerdict::alreadyUsed, 4},
      {"4", MyPosTuple(0, 0), EntryVerdict::accept, 4},  // a cell may take its own number again
  };
  for (const Case& c : cases) {
    const EntryCheck check = checkEntry(board, c.cell, c.typed);
    EXPECT_EQ(check.verdict, c.verdict) << '"' << c.typed << '"';
    EXPECT_EQ(check.value, c.value) << '"' << c.typed << '"';
  }
  EXPECT_EQ(parseEntry("2147483647"), 2147483647);
  EXPECT_EQ(parseEntry("2147483648"), -1);
}

TEST(CheckEntry, TheRangeFollowsTheBoardsOrder) {
  for (int n = 3; n <= 7; ++n) {
    const Grid board = makeGrid(n, E);
    EXPECT_EQ(checkEntry(board, {0, 0}, std::to_string(n * n)).verdict, EntryVerdict::accept);
    EXPECT_EQ(checkEntry(board, {0, 0}, std::to_string(n * n + 1)).verdict,
              EntryVerdict::outOfRange);
  }
  EXPECT_EQ(rangeMessage(3), "Please enter number between \n 1 to 9");
  EXPECT_EQ(rangeMessage(7), "Please enter number between \n 1 to 49");
}

TEST(BoardState, UsedNumbersAndFullnessComeFromTheCells) {
  Grid board = MS_Solution::getSolutionMatrix(3);
  EXPECT_TRUE(isBoardFull(board));
  EXPECT_EQ(numbersOnBoard(board).size(), 9u);
  board[0][1] = E;
  board[2][0] = E;
  EXPECT_FALSE(isBoardFull(board));
  // Without 7 and 4 seven numbers remain; the empty marker is not counted among them.
  EXPECT_EQ(numbersOnBoard(board), (std::set<std::int32_t>{1, 2, 3, 5, 6, 8, 9}));
}

TEST(TypeKey, NumberKeysAppendAndDeleteDropsOneCharacter) {
  struct Case {
    const char* before;
    std::int32_t key;
    const char* after;
  };
  // A key's number is appended as decimal text, so key 12 turns 4 into 412. Range is no concern
  // here; checkEntry refuses such a number when it is confirmed.
  const Case cases[] = {
      {"", 1, "1"}, {"1", 0, "10"}, {"4", 12, "412"}, {"12", -1, "1"}, {"1", -1, ""}, {"", -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(typeKey(c.before, c.key), c.after) << c.before << c.key;
}

}  // namespace
}  // namespace tapgrid::magic_square
