// The tic-tac-toe cell values, lines and the fresh match.
#include "tic_tac_toe/ttt_board.h"

#include <algorithm>

namespace tapgrid::tic_tac_toe {

// Stores a square board row by row in one vector and works out its lines from the size alone. A
// negative size becomes 0, and cells_ is sized from the clamped size_, which is declared before
// it. Access by position checks contains() first, so callers may pass positions off the board.
TTT_Board::TTT_Board(std::int32_t boardSize)
    : size_(std::max(boardSize, 0)),
      cells_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_),
             TTT_Constants::emptyGridValue) {}

bool TTT_Board::contains(const MyPosTuple& tuple) const {
  return tuple.x() >= 0 && tuple.x() < size_ && tuple.y() >= 0 && tuple.y() < size_;
}

std::int32_t TTT_Board::at(const MyPosTuple& tuple) const {
  return contains(tuple) ? cells_[indexOf(tuple)] : TTT_Constants::emptyGridValue;
}

void TTT_Board::set(const MyPosTuple& tuple, std::int32_t value) {
  if (contains(tuple)) cells_[indexOf(tuple)] = value;
}

bool TTT_Board::isEmpty(const MyPosTuple& tuple) const {
  return contains(tuple) && cells_[indexOf(tuple)] == TTT_Constants::emptyGridValue;
}

void TTT_Board::clear() {
  std::fill(cells_.begin(), cells_.end(), TTT_Constants::emptyGridValue);
}

// Counts whatever is not the empty value, whichever player it belongs to.
std::int32_t TTT_Board::markCount() const {
  return static_cast<std::int32_t>(cells_.size()) -
         static_cast<std::int32_t>(
             std::count(cells_.begin(), cells_.end(), TTT_Constants::emptyGridValue));
}

// Does no range check, so callers test contains() first; on a 3 x 3 board (1, 2) gives 1 * 3 + 2 =
// 5.
std::size_t TTT_Board::indexOf(const MyPosTuple& tuple) const {
  return static_cast<std::size_t>(tuple.x()) * static_cast<std::size_t>(size_) +
         static_cast<std::size_t>(tuple.y());
}

std::int32_t lineCount(std::int32_t boardSize) {
  return boardSize > 0 ? 2 * boardSize + 2 : 0;
}

std::vector<MyPosTuple> lineCells(std::int32_t boardSize, std::int32_t lineIndex) {
  std::vector<MyPosTuple> cells;
  if (lineIndex < 0 || lineIndex >= lineCount(boardSize)) return cells;
  cells.reserve(static_cast<std::size_t>(boardSize));
  for (std::int32_t k = 0; k < boardSize; ++k) {
    if (lineIndex < boardSize) {
      cells.emplace_back(lineIndex, k);
    } else if (lineIndex < 2 * boardSize) {
      cells.emplace_back(k, lineIndex - boardSize);
    } else if (lineIndex == 2 * boardSize) {
      cells.emplace_back(k, k);
    } else {
      cells.emplace_back(k, boardSize - 1 - k);
    }
  }
  return cells;
}

MatchState freshMatch(std::int32_t boardSize, std::int32_t computerPlayerNum) {
  return {TTT_Board(boardSize), 0, computerPlayerNum};
}

}  // namespace tapgrid::tic_tac_toe
