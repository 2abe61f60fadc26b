// The sliding puzzle's rules: the deal, the move rule, the swap and the solved test.
#include "number_puzzle/np_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace tapgrid::number_puzzle {
namespace {

constexpr std::int32_t _ = -1;

// Writes a board for failure messages; one test also uses it as a set key. The space after each
// number keeps 1 2 apart from 12, so different boards give different text.
std::string show(const TileGrid& grid) {
  std::string text;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) text += std::to_string(value) + " ";
    text += "/ ";
  }
  return text;
}

TEST(NumberPuzzleDeal, EverySizeDealsEachTileOnceSolvableAndUnsolved) {
  for (int n = 3; n <= 9; ++n) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE("N " + std::to_string(n) + ", seed " + std::to_string(seed));
      RandomSource random(seed);
      const TileGrid deal = fillValue(n, random);
      ASSERT_EQ(deal.size(), static_cast<std::size_t>(n));
      std::vector<int> seen(static_cast<std::size_t>(n * n), 0);
      for (const auto& row : deal) {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(n));
        for (const std::int32_t value : row) {
          if (value == _) continue;
          ASSERT_GE(value, 1);
          // An ASSERT, not an EXPECT: the value is the index into seen on the next line, and n * n
          // would run past its end.
          ASSERT_LT(value, n * n);
          ++seen[static_cast<std::size_t>(value)];
        }
      }
      for (int tile = 1; tile < n * n; ++tile) EXPECT_EQ(seen[static_cast<std::size_t>(tile)], 1);
      EXPECT_EQ(deal[n - 1][n - 1], _);
      // With the hole in the last cell no row lies below it, so on even and odd sides alike an
      // even number of inversions means solvable.
      EXPECT_EQ(inversionCount(deal) % 2, 0) << show(deal);
      EXPECT_TRUE(isSolvable(deal));
      EXPECT_FALSE(verifySolution(deal));

      RandomSource again(seed);
      EXPECT_EQ(fillValue(n, again), deal);
    }
  }
}

TEST(NumberPuzzleDeal, SuccessiveDealsDifferAndTheFirstCellIsUniform) {
  RandomSource random(7u);
  const int deals = 4000;
  // Indexed by tile, so slot 0 stays unused. The first cell cannot be the hole, which a deal puts
  // bottom-right, and so the index is never -1.
  std::vector<int> firstCell(9, 0);
  TileGrid previous;
  int repeats = 0;
  for (int k = 0; k < deals; ++k) {
    const TileGrid deal = fillValue(3, random);
    ++firstCell[static_cast<std::size_t>(deal[0][0])];
    if (deal == previous) ++repeats;
    previous = deal;
  }
  // There are 8! / 2 = 20160 even orders, less the solved one. Among 4000 deals about 0.2
  // neighbours match by chance, so one repeat is allowed.
  EXPECT_LE(repeats, 1);
  // 500 expected per tile; the parity repair must not favour the two cells it swaps.
  for (int tile = 1; tile <= 8; ++tile) {
    // The mean is 4000 / 8 = 500 with a standard deviation of about 21, so the margin of 100 is
    // nearly five of those.
    EXPECT_NEAR(firstCell[static_cast<std::size_t>(tile)], deals / 8, 100) << "tile " << tile;
  }
}

TEST(NumberPuzzleDeal, TwoByTwoStillNeverDealsTheSolvedBoard) {
  // Of the three even orders one is solved, so this size exercises the redraw.
  std::unordered_set<std::string> seen;
  // Three tiles have six orders, three of them even: 1 2 3, 2 3 1 and 3 1 2. The first is the
  // solved board, so 40 seeds must give the other two and nothing else.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomSource random(seed);
    const TileGrid deal = fillValue(2, random);
    EXPECT_FALSE(verifySolution(deal));
    EXPECT_TRUE(isSolvable(deal));
    seen.insert(show(deal));
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST(NumberPuzzleDeal, BoardsWithoutTilesAreEmpty) {
  RandomSource random(3u);
  EXPECT_TRUE(fillValue(0, random).empty());
  EXPECT_TRUE(fillValue(-4, random).empty());
  EXPECT_EQ(fillValue(1, random), (TileGrid{{_}}));
}

// Every 3 x 3 position the move rule reaches from the solved board, found breadth first.
class ThreeByThreeReach : public ::testing::Test {
 protected:
  // Packs a 3 x 3 board into one number, four bits a cell. Adding 1 turns the hole into 0 and the
  // tiles into 2 to 9, all below 16, so two boards never share a key. Nine cells take 36 of the 64
  // bits. On a 4 x 4 board tile 15 would become 16 and spill into the next cell.
  static std::uint64_t key(const TileGrid& grid) {
    std::uint64_t packed = 0;
    for (const auto& row : grid) {
      for (const std::int32_t value : row)
        packed = packed * 16 + static_cast<std::uint64_t>(value + 1);
    }
    return packed;
  }

  static const std::unordered_set<std::uint64_t>& reachable() {
    // A function-local static is filled on the first call, so the tests that need the positions
    // share one search within a run.
    static const std::unordered_set<std::uint64_t> positions = search();
    return positions;
  }

  static std::unordered_set<std::uint64_t> search() {
    const TileGrid solved{{1, 2, 3}, {4, 5, 6}, {7, 8, _}};
    // A board is marked as seen when it joins the queue, not when it leaves it, so no board is
    // queued twice and the search ends when the frontier runs dry.
    std::unordered_set<std::uint64_t> seen{key(solved)};
    std::deque<TileGrid> frontier{solved};
    while (!frontier.empty()) {
      const TileGrid grid = frontier.front();
      frontier.pop_front();
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          // isValidMove slides the tile in the grid it is given, so each cell is tried on a fresh
          // copy. Trying the next cell on the moved board would skip positions one slide from this
          // one.
          TileGrid next = grid;
          if (!isValidMove(next, MyPosTuple(i, j))) continue;
          if (seen.insert(key(next)).second) frontier.push_back(next);
        }
      }
    }
    return seen;
  }
};

TEST_F(ThreeByThreeReach, HalfOfAllOrdersAreReachableAndEveryDealIsAmongThem) {
  // 9! / 2 = 181440: slides keep a board solvable, so half of the 362880 orders of eight tiles and
  // a hole can never come up.
  EXPECT_EQ(reachable().size(), 181440u);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomSource random(seed);
    const TileGrid deal = fillValue(3, random);
    EXPECT_EQ(reachable().count(key(deal)), 1u) << show(deal);
  }
  const TileGrid swappedPair{{1, 2, 3}, {4, 5, 6}, {8, 7, _}};
  EXPECT_EQ(reachable().count(key(swappedPair)), 0u);
  EXPECT_FALSE(isSolvable(swappedPair));
}

TEST_F(ThreeByThreeReach, TheSolvabilityTestAgreesWithTheSearch) {
  // Every order of the eight tiles, with the hole in a corner, the centre and the far corner.
  std::vector<std::int32_t> order{1, 2, 3, 4, 5, 6, 7, 8};
  // next_permutation visits all 40320 orders because the list starts sorted; with three places for
  // the hole that makes 120960 boards.
  do {
    for (int hole = 0; hole < 9; hole += 4) {
      TileGrid grid = emptyTileGrid(3);
      int next = 0;
      for (int cell = 0; cell < 9; ++cell) {
        if (cell != hole) grid[cell / 3][cell % 3] = order[static_cast<std::size_t>(next++)];
      }
      ASSERT_EQ(isSolvable(grid), reachable().count(key(grid)) == 1) << show(grid);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(NumberPuzzleSolvability, SlidesKeepEveryBoardSolvableAndASwapOfTwoTilesNever) {
  for (const int n : {4, 5, 8, 9}) {
    SCOPED_TRACE("board " + std::to_string(n));
    RandomSource random(static_cast<std::uint32_t>(n));
    TileGrid grid = emptyTileGrid(n);
    // Stops one short of n * n, which leaves the last cell as the hole: the solved board, with
    // tiles 1 to 15 on a 4 x 4.
    for (int cell = 0; cell + 1 < n * n; ++cell) grid[cell / n][cell % n] = cell + 1;
    for (int slide = 0; slide < 2000; ++slide) {
      if (std::optional<TileGrid> next =
              slideTile(grid, MyPosTuple(random.range(0, n), random.range(0, n)))) {
        grid = *next;
      }
      if (slide % 100 != 0) continue;
      ASSERT_TRUE(isSolvable(grid)) << show(grid);
      // Two tiles exchanged, wherever the hole is: the other half of the orders.
      TileGrid swapped = grid;
      // A swap with the hole would not be an exchange of two tiles. Where the hole is in one of
      // the two corners, the cell next to it stands in; there is one hole, so at most one of the
      // picks changes.
      const MyPosTuple first = grid[0][0] < 0 ? MyPosTuple(1, 0) : MyPosTuple(0, 0);
      const MyPosTuple second =
          grid[n - 1][n - 1] < 0 ? MyPosTuple(n - 1, n - 2) : MyPosTuple(n - 1, n - 1);
      swapValues(swapped, first, second);
      ASSERT_FALSE(isSolvable(swapped)) << show(swapped);
    }
  }
}

TEST(NumberPuzzleSolvability, BoardsThatAreNotADealAreNeverSolvable) {
  EXPECT_FALSE(isSolvable(TileGrid{}));
  EXPECT_FALSE(isSolvable(TileGrid{{1, 2, 3}, {4, 5, 6}, {7, 7, _}}));
  EXPECT_FALSE(isSolvable(TileGrid{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_FALSE(isSolvable(TileGrid{{1, 2, 3}, {4, 5, _}, {7, 8, _}}));
  EXPECT_FALSE(isSolvable(TileGrid{{1, 2, 3}, {4, 5}, {7, 8, _}}));
}

TEST(NumberPuzzleSolvability, EvenSidesCountTheRowsBelowTheHole) {
  // The same reading order 1 2 3, the hole one row apart: one move from solved, or never.
  EXPECT_TRUE(isSolvable(TileGrid{{1, 2}, {_, 3}}));
  // On an even side the inversions and the rows below the hole are added, and the sum must be
  // even. Here 0 + 1 is odd; the board above has 0 + 0.
  EXPECT_FALSE(isSolvable(TileGrid{{1, _}, {2, 3}}));
  // One inversion, made even by the hole's row.
  EXPECT_TRUE(isSolvable(TileGrid{{1, _}, {3, 2}}));
  // The board above has 3 before 2 and a row below the hole, 1 + 1, which is even. Here 2 comes
  // before 1 with the hole in the last row, 1 + 0, which is odd.
  EXPECT_FALSE(isSolvable(TileGrid{{2, 1}, {3, _}}));
}

TEST(NumberPuzzleMoveRule, OnlyATileBesideTheHoleSlidesIntoIt) {
  struct Case {
    const char* what;
    TileGrid board;
    MyPosTuple tap;
    std::optional<MyPosTuple> movedTo;
  };
  const TileGrid centreHole{{1, 2, 3}, {4, _, 5}, {6, 7, 8}};
  const TileGrid cornerHole{{1, 2, 3}, {4, 5, 6}, {7, 8, _}};
  const Case cases[] = {
      {"tile above", centreHole, MyPosTuple(0, 1), MyPosTuple(1, 1)},
      {"tile below", centreHole, MyPosTuple(2, 1), MyPosTuple(1, 1)},
      {"tile left", centreHole, MyPosTuple(1, 0), MyPosTuple(1, 1)},
      {"tile right", centreHole, MyPosTuple(1, 2), MyPosTuple(1, 1)},
      {"diagonal", centreHole, MyPosTuple(0, 0), std::nullopt},
      {"diagonal below", centreHole, MyPosTuple(2, 2), std::nullopt},
      {"the hole itself", centreHole, MyPosTuple(1, 1), std::nullopt},
      {"corner, from the left", cornerHole, MyPosTuple(2, 1), MyPosTuple(2, 2)},
      {"corner, from above", cornerHole, MyPosTuple(1, 2), MyPosTuple(2, 2)},
      {"two cells away", cornerHole, MyPosTuple(2, 0), std::nullopt},
      {"far corner", cornerHole, MyPosTuple(0, 0), std::nullopt},
      {"off the board above", cornerHole, MyPosTuple(-1, 2), std::nullopt},
      {"off the board right", cornerHole, MyPosTuple(2, 3), std::nullopt},
      {"far off the board", cornerHole, MyPosTuple(1000000, -1000000), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TileGrid board = c.board;
    // On success isValidMove both changes the board and returns the cell the tile went to, which
    // is where the hole was. A refused tap must leave the board as it was, even when the tap is
    // off the board.
    const auto movedTo = isValidMove(board, c.tap);
    ASSERT_EQ(movedTo.has_value(), c.movedTo.has_value());
    if (!movedTo) {
      EXPECT_EQ(board, c.board);
      continue;
    }
    EXPECT_EQ(movedTo->x(), c.movedTo->x());
    EXPECT_EQ(movedTo->y(), c.movedTo->y());
    TileGrid expected = c.board;
    expected[c.movedTo->x()][c.movedTo->y()] = c.board[c.tap.x()][c.tap.y()];
    expected[c.tap.x()][c.tap.y()] = _;
    EXPECT_EQ(board, expected);
  }
}

TEST(NumberPuzzleMoveRule, SwapExchangesTwoCellsAndIgnoresPositionsOffTheBoard) {
  TileGrid board{{1, 2, 3}, {4, 5, 6}, {7, 8, _}};
  swapValues(board, MyPosTuple(0, 0), MyPosTuple(2, 2));
  EXPECT_EQ(board, (TileGrid{{_, 2, 3}, {4, 5, 6}, {7, 8, 1}}));
  // The same cell twice changes nothing, and a swap with one position off the board is dropped
  // whole, whether that position comes first or second.
  swapValues(board, MyPosTuple(1, 1), MyPosTuple(1, 1));
  swapValues(board, MyPosTuple(0, 0), MyPosTuple(3, 0));
  swapValues(board, MyPosTuple(0, -1), MyPosTuple(0, 0));
  EXPECT_EQ(board, (TileGrid{{_, 2, 3}, {4, 5, 6}, {7, 8, 1}}));
}

TEST(NumberPuzzleSolvedTest, OnlyTheOrderedBoardWithTheHoleBottomRightIsSolved) {
  struct Case {
    const char* what;
    TileGrid board;
    bool solved;
  };
  // The hole has to be in the last cell as well: the third and fourth boards have their tiles in
  // reading order and still fail. Ragged rows are refused although the cells present are in order.
  const Case cases[] = {
      {"3 x 3 in order", {{1, 2, 3}, {4, 5, 6}, {7, 8, _}}, true},
      {"last two swapped", {{1, 2, 3}, {4, 5, 6}, {8, 7, _}}, false},
      {"hole one cell early", {{1, 2, 3}, {4, 5, 6}, {7, _, 8}}, false},
      {"hole top-left", {{_, 1, 2}, {3, 4, 5}, {6, 7, 8}}, false},
      {"all empty", emptyTileGrid(3), false},
      {"4 x 4 in order", {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, _}}, true},
      {"4 x 4, 3 x 3 numbering",
       {{1, 2, 3, 4}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, _}},
       false},
      {"no cells", {}, false},
      {"ragged rows", {{1, 2, 3}, {4, 5, 6}, {7, 8}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(verifySolution(c.board), c.solved) << c.what;
}

TEST(NumberPuzzleMoveRule, ASlideIsTheNextBoardAndLeavesTheOneItCameFrom) {
  const TileGrid board{{1, 2, 3}, {4, 5, 6}, {7, _, 8}};
  // slideTile leaves its argument alone and returns a new board, unlike isValidMove, which changes
  // the grid it is given. Callers can therefore keep the earlier board for going back.
  const std::optional<TileGrid> next = slideTile(board, MyPosTuple(1, 1));
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, (TileGrid{{1, 2, 3}, {4, _, 6}, {7, 5, 8}}));
  EXPECT_EQ(board, (TileGrid{{1, 2, 3}, {4, 5, 6}, {7, _, 8}}));
  EXPECT_FALSE(slideTile(board, MyPosTuple(0, 0)).has_value());
  EXPECT_FALSE(slideTile(board, MyPosTuple(2, 1)).has_value()) << "the hole";
}

TEST(NumberPuzzleMoveRule, OneSlideApartIsTwoNeighboursExchangedWithTheHole) {
  const TileGrid board{{1, 2, 3}, {4, 5, 6}, {7, _, 8}};
  struct Case {
    const char* what;
    TileGrid next;
    bool oneSlide;
  };
  const Case cases[] = {
      {"the tile above slid down", {{1, 2, 3}, {4, _, 6}, {7, 5, 8}}, true},
      {"the tile right slid left", {{1, 2, 3}, {4, 5, 6}, {7, 8, _}}, true},
      {"unchanged", board, false},
      {"two slides", {{1, 2, 3}, {_, 4, 6}, {7, 5, 8}}, false},
      {"the tile on the left slid right", {{1, 2, 3}, {4, 5, 6}, {_, 7, 8}}, true},
      {"a tile jumped two cells", {{1, _, 3}, {4, 5, 6}, {7, 2, 8}}, false},
      {"the hole moved diagonally", {{1, 2, 3}, {_, 5, 6}, {7, 4, 8}}, false},
      {"two tiles exchanged", {{2, 1, 3}, {4, 5, 6}, {7, _, 8}}, false},
      {"a tile changed its number", {{1, 2, 3}, {4, 5, 6}, {7, _, 9}}, false},
      {"another size", {{1, 2}, {3, _}}, false},
      {"a short row", {{1, 2, 3}, {4, 5}, {7, _, 8}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Checked both ways round, since a slide can be taken back by a slide: the same tile returns
    // to the cell it left.
    EXPECT_EQ(isOneSlideApart(board, c.next), c.oneSlide);
    EXPECT_EQ(isOneSlideApart(c.next, board), c.oneSlide);
  }
}

TEST(NumberPuzzleBoardText, RowsOfTilesWithTheHoleAsZero) {
  EXPECT_EQ(encodeTiles(TileGrid{{1, 2, 3}, {4, 5, 6}, {7, 8, _}}), "1 2 3/4 5 6/7 8 0");
  EXPECT_EQ(encodeTiles(TileGrid{{12, 1, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 2}, {13, 14, _, 15}}),
            "12 1 3 4/5 6 7 8/9 10 11 2/13 14 0 15");
  EXPECT_EQ(encodeTiles(TileGrid{}), "");
}

TEST(NumberPuzzleBoardText, EveryDealOfEverySizeReadsBackAsItself) {
  for (int n = 3; n <= 9; ++n) {
    SCOPED_TRACE("N " + std::to_string(n));
    RandomSource random(static_cast<std::uint32_t>(n));
    TileGrid board = fillValue(n, random);
    for (int slides = 0; slides < 40; ++slides) {
      const std::optional<TileGrid> decoded = decodeTiles(encodeTiles(board), n);
      ASSERT_TRUE(decoded.has_value()) << encodeTiles(board);
      EXPECT_EQ(*decoded, board);
      // Walk the hole about, so that it is read back in other places too.
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          if (random.range(0, 3) != 0) continue;
          // The board changes while the loop runs, so a later cell is tested against the hole's
          // new place and one pass can make several slides. Slides keep the board reachable, so
          // decodeTiles must accept it each round.
          if (std::optional<TileGrid> next = slideTile(board, MyPosTuple(i, j))) board = *next;
        }
      }
    }
  }
}

TEST(NumberPuzzleBoardText, ATextThatIsNotAReachableBoardOfTheSizeIsRefused) {
  struct Case {
    const char* what;
    std::string text;
    int boardSize;
  };
  // In the first 4 x 4 case the tiles are in order, but one row lies below the hole: 0 + 1 is odd.
  // The second has the hole in the last row and one inversion, 15 before 14, so it is odd again.
  const Case cases[] = {
      {"empty", "", 3},
      {"another size", "1 2 3/4 5 6/7 8 0", 4},
      {"a row short", "1 2 3/4 5 6", 3},
      {"a row too many", "1 2 3/4 5 6/7 8 0/", 3},
      {"a tile short", "1 2 3/4 5 6/7 0", 3},
      {"a tile too many", "1 2 3/4 5 6/7 8 0 9", 3},
      {"two spaces", "1 2 3/4 5  6/7 8 0", 3},
      {"a trailing space", "1 2 3/4 5 6/7 8 0 ", 3},
      {"a line break", "1 2 3/4 5 6/7 8 0\n", 3},
      {"a tile twice", "1 2 3/4 5 6/7 7 0", 3},
      {"two holes", "1 2 3/4 5 6/7 0 0", 3},
      {"no hole", "1 2 3/4 5 6/7 8 9", 3},
      {"a tile too large", "1 2 3/4 5 6/7 8 10", 3},
      {"a negative tile", "1 2 3/4 5 6/7 -1 0", 3},
      {"a sign", "1 2 3/4 5 6/7 +8 0", 3},
      {"a leading zero", "1 2 3/4 5 6/7 08 0", 3},
      {"a huge number", "1 2 3/4 5 6/7 99999999999 0", 3},
      {"letters", "1 2 3/4 5 6/7 eight 0", 3},
      {"two tiles swapped, never reachable", "1 2 3/4 5 6/8 7 0", 3},
      {"4 x 4, the hole a row off for its order", "1 2 3 4/5 6 7 8/0 9 10 11/12 13 14 15", 4},
      {"4 x 4 unreachable", "1 2 3 4/5 6 7 8/9 10 11 12/13 15 14 0", 4},
      {"no board", "0", 0},
      // A hand-edited level asks for a size far beyond the text: refused, not allocated.
      {"a huge size for a short text", "1 2 3/4 5 6/7 8 0", 3333333},
      {"the largest size", "1 2 3/4 5 6/7 8 0", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For both huge sizes the square no longer fits 32 bits, so a cell count worked out in int
    // would overflow before the text was even looked at.
    EXPECT_FALSE(decodeTiles(c.text, c.boardSize).has_value());
  }
  EXPECT_EQ(decodeTiles("1 2 3/4 5 6/7 0 8", 3), (TileGrid{{1, 2, 3}, {4, 5, 6}, {7, _, 8}}));
  EXPECT_EQ(decodeTiles("1 2 3/4 5 6/7 8 0", 3), (TileGrid{{1, 2, 3}, {4, 5, 6}, {7, 8, _}}))
      << "a solved board is one the player may have reached";
  EXPECT_EQ(decodeTiles("1 2 3 4/5 6 7 8/9 10 11 12/13 14 0 15", 4).has_value(), true);
}

}  // namespace
}  // namespace tapgrid::number_puzzle
