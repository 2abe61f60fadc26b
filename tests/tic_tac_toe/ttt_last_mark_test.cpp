// The mark placed last, from two boards: one new mark, a mark and the computer's answer,
// and the boards that are no single step.
#include "tic_tac_toe/ttt_last_mark.h"

#include <gtest/gtest.h>

#include <vector>

namespace tapgrid::tic_tac_toe {
namespace {

// Player 0 is X and 1 is O, the values a board cell holds; the second new mark in a case counts as
// an answer only when its player is the computer's number.
struct Mark {
  int row;
  int column;
  int player;
};

// Starts from an empty board and sets the marks without asking whose turn it is, so a case can
// list them in whatever order it needs.
TTT_Board boardWith(const std::vector<Mark>& marks, int size = 3) {
  TTT_Board board(size);
  for (const Mark& mark : marks) board.set({mark.row, mark.column}, mark.player);
  return board;
}

TEST(LastMarkTest, IsTheOneNewMarkOrTheComputersAnswer) {
  struct Case {
    const char* what;
    std::vector<Mark> before;
    std::vector<Mark> after;
    int computer;
    std::optional<MyPosTuple> last;
  };
  // The computer field is its player number, or -1 for a friend. In the third case O at (0, 0)
  // comes before X at (2, 2) in row order, so a scan that simply kept the last new cell would give
  // (2, 2) and fail.
  const std::vector<Case> cases{
      {"a friend's mark", {}, {{1, 1, 0}}, -1, MyPosTuple(1, 1)},
      {"the computer answers", {}, {{1, 1, 0}, {2, 2, 1}}, 1, MyPosTuple(2, 2)},
      {"the answer found whichever cell comes first",
       {},
       {{0, 0, 1}, {2, 2, 0}},
       1,
       MyPosTuple(0, 0)},
      {"nothing new", {{1, 1, 0}}, {{1, 1, 0}}, 1, std::nullopt},
      {"two marks, no computer", {}, {{0, 0, 0}, {0, 1, 1}}, -1, std::nullopt},
      {"three new marks are no step", {}, {{0, 0, 0}, {0, 1, 1}, {0, 2, 0}}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<MyPosTuple> last =
        lastMark(boardWith(c.before), boardWith(c.after), c.computer);
    // This must be an ASSERT: the block below dereferences c.last, which is only valid once both
    // sides are known to hold a value.
    ASSERT_EQ(last.has_value(), c.last.has_value());
    if (last) {
      EXPECT_EQ(last->x(), c.last->x());
      EXPECT_EQ(last->y(), c.last->y());
    }
  }
  // The larger board has exactly one mark, which would count as a step if the sizes were not
  // compared.
  EXPECT_EQ(lastMark(boardWith({}, 3), boardWith({{0, 0, 0}}, 4), 1), std::nullopt)
      << "boards of two sizes";
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
