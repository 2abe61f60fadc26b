// The play board's state: counted attack marks and the free-cell set.
#include "n_queens/queen_board.h"

#include <algorithm>

namespace tapgrid::n_queens {

QueenCell updateTotalTimeUpdatedValue(QueenCell cell, std::int32_t temp) {
  if (temp == N_Queen_Constants::emptyGridValue) {
    if (cell.totalTimesUpdated > 0) --cell.totalTimesUpdated;
    if (cell.totalTimesUpdated == 0) cell.myVal = N_Queen_Constants::emptyGridValue;
  } else {
    ++cell.totalTimesUpdated;
    cell.myVal = temp;
  }
  return cell;
}

std::vector<MyPosTuple> attackedCells(const MyPosTuple& queen, std::int32_t boardSize) {
  const std::int32_t n = boardSize;
  const std::int32_t r = queen.x();
  const std::int32_t c = queen.y();
  std::vector<MyPosTuple> cells;
  if (r < 0 || c < 0 || r >= n || c >= n) return cells;
  cells.reserve(static_cast<std::size_t>(4 * n));
  for (std::int32_t j = 0; j < n; ++j) {
    if (j != c) cells.emplace_back(r, j);
  }
  for (std::int32_t i = 0; i < n; ++i) {
    if (i != r) cells.emplace_back(i, c);
  }
  // Each diagonal walks away from the queen until it leaves the board.
  const auto walk = [&](std::int32_t dRow, std::int32_t dCol) {
    for (std::int32_t i = r + dRow, j = c + dCol; i >= 0 && j >= 0 && i < n && j < n;
         i += dRow, j += dCol) {
      cells.emplace_back(i, j);
    }
  };
  walk(1, 1);
  walk(-1, -1);
  walk(1, -1);
  walk(-1, 1);
  return cells;
}

QueenBoard::QueenBoard(std::int32_t boardSize)
    : size_(std::max<std::int32_t>(boardSize, 0)),
      cells_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_)) {
  resetGrid();
}

bool QueenBoard::contains(const MyPosTuple& pos) const {
  return pos.x() >= 0 && pos.y() >= 0 && pos.x() < size_ && pos.y() < size_;
}

QueenCell QueenBoard::cellAt(const MyPosTuple& pos) const {
  if (!contains(pos)) return {};
  return cells_[static_cast<std::size_t>(cellIndex(pos, size_))];
}

std::int32_t QueenBoard::cellIndex(const MyPosTuple& pos, std::int32_t boardSize) {
  return pos.x() * boardSize + pos.y();
}

void QueenBoard::updateTotalTimeUpdatedValue(const MyPosTuple& pos, std::int32_t temp) {
  if (!contains(pos)) return;
  const std::int32_t index = cellIndex(pos, size_);
  QueenCell& cell = cells_[static_cast<std::size_t>(index)];
  cell = n_queens::updateTotalTimeUpdatedValue(cell, temp);
  if (cell.myVal == N_Queen_Constants::emptyGridValue) {
    myhash1.insert(index);
  } else {
    myhash1.erase(index);
  }
}

void QueenBoard::resetElement(const MyPosTuple& pos, std::int32_t temp) {
  if (!contains(pos)) return;
  cells_[static_cast<std::size_t>(cellIndex(pos, size_))].totalTimesUpdated = 0;
  updateTotalTimeUpdatedValue(pos, temp);
}

std::vector<MyPosTuple> QueenBoard::updateAllGridElementsForSelectedElement(
    const MyPosTuple& tuple, std::int32_t otherElementsValue, std::int32_t clickedElementValue) {
  if (!contains(tuple)) return {};
  std::vector<MyPosTuple> changed = attackedCells(tuple, size_);
  for (const MyPosTuple& cell : changed) updateTotalTimeUpdatedValue(cell, otherElementsValue);
  updateTotalTimeUpdatedValue(tuple, clickedElementValue);
  changed.push_back(tuple);
  return changed;
}

void QueenBoard::resetGrid() {
  myhash1 = {};
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    cells_[index] = QueenCell{};
    myhash1.insert(static_cast<std::int32_t>(index));
  }
}

}  // namespace tapgrid::n_queens
