// The running sums of a magic-square board: each row's, column's and diagonal's sum of the
// numbers it holds, and whether the line is full and reaches the target.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "magic_square/ms_grid.h"

namespace tapgrid::magic_square {

enum class LineState {
  incomplete,  // an empty cell is left in the line
  magic,       // full, and its numbers add up to the target
  missed,      // full, and they do not
};

struct LineSum {
  // Empty cells add nothing; wide enough that no board's numbers can overflow it.
  std::int64_t sum = 0;
  int numbers = 0;  // cells holding a number
  LineState state = LineState::incomplete;
  bool operator==(const LineSum&) const = default;
};

struct LineSums {
  std::vector<LineSum> rows;     // top to bottom
  std::vector<LineSum> columns;  // left to right
  // The diagonal from the top-left corner, then the one from the top-right corner.
  std::array<LineSum, 2> diagonals;
};

// The lines of the n x n board, n being its number of rows.
LineSums lineSums(const Grid& board, std::int64_t target);

// What a line's label shows: its sum, or nothing while the line holds no number.
std::string sumText(const LineSum& line);

// The typed entry as its cell previews it: the whole of a short entry; the last digits of
// one too long for the cell, after an ellipsis.
std::string previewText(std::string_view typed);

}  // namespace tapgrid::magic_square
