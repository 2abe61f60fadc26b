// Boards drawn as text for the rule tests: 'X' is player 0, 'O' player 1, '.' empty.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tic_tac_toe/ttt_board.h"

namespace tapgrid {

// Builds boards from rows of text for the tests, and lets gtest assertions compare positions and
// print them as "(row, column)".
inline bool operator==(const MyPosTuple& a, const MyPosTuple& b) {
  return a.x() == b.x() && a.y() == b.y();
}
inline std::ostream& operator<<(std::ostream& out, const MyPosTuple& pos) {
  return out << "(" << pos.x() << ", " << pos.y() << ")";
}

}  // namespace tapgrid

namespace tapgrid::tic_tac_toe::testing {

inline TTT_Board boardOf(std::initializer_list<std::string> rows) {
  TTT_Board board(static_cast<std::int32_t>(rows.size()));
  std::int32_t row = 0;
  for (const std::string& text : rows) {
    // A wrong length fails the test but does not stop here; set() then drops characters past the
    // edge.
    EXPECT_EQ(text.size(), rows.size()) << "row " << row << " is not square";
    for (std::size_t column = 0; column < text.size(); ++column) {
      const MyPosTuple cell(row, static_cast<std::int32_t>(column));
      // Other characters leave the cell empty, as the constructor filled it; "O.." as second row
      // sets (1, 0) to 1.
      if (text[column] == 'X') board.set(cell, 0);
      if (text[column] == 'O') board.set(cell, 1);
    }
    ++row;
  }
  return board;
}

}  // namespace tapgrid::tic_tac_toe::testing
