// The running sums of a magic-square board.
#include "magic_square/ms_line_sums.h"

#include "magic_square/ms_constants.h"

namespace tapgrid::magic_square {

namespace {

// The cell's number, or none for an empty cell or one a ragged grid lacks.
bool numberAt(const Grid& board, std::size_t row, std::size_t column, std::int32_t& number) {
  if (row >= board.size() || column >= board[row].size()) return false;
  number = board[row][column];
  return number != MS_Constants::emptyGridValue;
}

class LineAdder {
 public:
  LineAdder(const Grid& board, std::int64_t target) : board_(board), target_(target) {}

  // The line through the cells (row0 + i dr, column0 + i dc) for i = 0 .. n - 1.
  LineSum line(std::size_t row0, std::size_t column0, int dr, int dc) const {
    LineSum line;
    const std::size_t n = board_.size();
    for (std::size_t i = 0; i < n; ++i) {
      const auto step = static_cast<std::ptrdiff_t>(i);
      const auto row = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(row0) + step * dr);
      const auto column =
          static_cast<std::size_t>(static_cast<std::ptrdiff_t>(column0) + step * dc);
      std::int32_t number = 0;
      if (!numberAt(board_, row, column, number)) continue;
      line.sum += number;
      ++line.numbers;
    }
    if (line.numbers == static_cast<int>(n)) {
      line.state = line.sum == target_ ? LineState::magic : LineState::missed;
    }
    return line;
  }

 private:
  const Grid& board_;
  std::int64_t target_;
};

}  // namespace

LineSums lineSums(const Grid& board, std::int64_t target) {
  const LineAdder adder(board, target);
  const std::size_t n = board.size();
  LineSums sums;
  sums.rows.reserve(n);
  sums.columns.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    sums.rows.push_back(adder.line(i, 0, 0, 1));
    sums.columns.push_back(adder.line(0, i, 1, 0));
  }
  if (n > 0) {
    sums.diagonals = {adder.line(0, 0, 1, 1), adder.line(0, n - 1, 1, -1)};
  }
  return sums;
}

std::string sumText(const LineSum& line) {
  return line.numbers == 0 ? std::string() : std::to_string(line.sum);
}

std::string previewText(std::string_view typed) {
  // Four digits still fit a cell of the largest board; a number that long is refused anyway.
  constexpr std::size_t kWhole = 4;
  constexpr std::size_t kTail = 3;
  if (typed.size() <= kWhole) return std::string(typed);
  return "\u2026" + std::string(typed.substr(typed.size() - kTail));
}

}  // namespace tapgrid::magic_square
