// N-queens by keyboard alone: the cursor places queens, Backspace takes the last one back.
#include <gtest/gtest.h>

#include "tests/n_queens/n_queen_fixture.h"
#include "tests/support/key_script.h"

namespace tapgrid::n_queens::testing {
namespace {

using tapgrid::testing::appendCursorTo;
using tapgrid::testing::runScript;

class NQueenKeyboardPlayTest : public NQueenTest {};

TEST_F(NQueenKeyboardPlayTest, AFourByFourBoardIsSolvedWithKeysOnly) {
  startPlay();
  ASSERT_EQ(boardSize(), 4);
  std::vector<std::string> lines;
  // A wrong queen first, taken back with Backspace.
  appendCursorTo(lines, 4, 0, 0);
  lines.emplace_back("key Enter");
  lines.emplace_back("wait 0.3");
  lines.emplace_back("key Backspace");
  lines.emplace_back("wait 0.3");
  for (const Cell& cell : {Cell{1, 0}, Cell{3, 1}, Cell{0, 2}, Cell{2, 3}}) {
    appendCursorTo(lines, 4, cell.first, cell.second);
    lines.emplace_back("key Space");
    lines.emplace_back("wait 0.3");
  }
  runScript(engine, lines);
  EXPECT_TRUE(shown("MessageView") && shown("SuccessImage"));
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{1, 0}, {3, 1}, {0, 2}, {2, 3}}));
}

}  // namespace
}  // namespace tapgrid::n_queens::testing
