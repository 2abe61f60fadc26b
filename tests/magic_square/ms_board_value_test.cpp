// The board value: its moves, and its text in a saved game read back for every order.
#include "magic_square/ms_board.h"

#include <gtest/gtest.h>

#include "magic_square/ms_solution.h"

namespace tapgrid::magic_square {
namespace {

// Exercises the board as a plain value: a move takes a board and returns the resulting one, and a
// refused move returns an equal board. The text form lets whole boards be compared, with - for an
// empty cell and * after a hint's number. Decoding also needs a solution and gives no board when
// that is of another order.
TEST(MagicBoard, AHintNeverMakesARepeatAndANumberNeverCoversAHint) {
  MagicBoard board = emptyBoard(3);
  board = withNumber(board, {0, 1}, 2);
  board = withHint(board, {0, 0}, 2);
  EXPECT_EQ(encodeMagicBoard(board), "2* - - - - - - - -") << "the player's 2 gives way";
  EXPECT_EQ(hintsGiven(board), 1);
  EXPECT_EQ(withNumber(board, {0, 0}, 5), board) << "a hint keeps its cell";
  EXPECT_EQ(withNumber(board, {3, 0}, 5), board) << "off the board";
  EXPECT_EQ(withHint(board, {-1, 0}, 7), board);
  EXPECT_EQ(encodeMagicBoard(withNumber(board, {2, 2}, -1)), "2* - - - - - - - -");
  // Opening the cell replaces even a hint: the * goes and 3 stands as an ordinary number.
  EXPECT_EQ(encodeMagicBoard(withOpenCell(board, {0, 0}, 3)), "3 - - - - - - - -");
}

TEST(MagicBoard, EveryOrderReadsBackWhatItWrites) {
  for (int n = 3; n <= 7; ++n) {
    SCOPED_TRACE("order " + std::to_string(n));
    const Grid solution = MS_Solution::getSolutionMatrix(n);
    MagicBoard board = emptyBoard(n);
    EXPECT_EQ(decodeMagicBoard(encodeMagicBoard(board), solution), board);
    // A full board: hints on the first row, the player's numbers everywhere else.
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        const std::int32_t value =
            solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // A solution repeats no number, so no entry displaces another and all n hints survive.
        board = r == 0 ? withHint(board, {r, c}, value) : withNumber(board, {r, c}, value);
      }
    }
    EXPECT_EQ(hintsGiven(board), n);
    EXPECT_EQ(decodeMagicBoard(encodeMagicBoard(board), solution), board);
    EXPECT_FALSE(decodeMagicBoard(encodeMagicBoard(board), MS_Solution::getSolutionMatrix(n + 1)))
        << "another order";
  }
}

}  // namespace
}  // namespace tapgrid::magic_square
