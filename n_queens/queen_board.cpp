// The play board's state: counted attack marks and the free-cell set.
#include "n_queens/queen_board.h"

#include <algorithm>

namespace tapgrid::n_queens {

// Keeps a board whose cells count the marks laid on them, so one queen can be taken back without
// working out the others again: a cell marked twice and unmarked once stays attacked at count 1. A
// queen's lines are listed first, each cell then goes through the counter, and the free set is
// updated right after it. The placement is a separate list of queens that can be checked, written
// as text and read back.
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
  // Without this check a queen at row -1 would still list a whole row of cells that do not exist.
  if (r < 0 || c < 0 || r >= n || c >= n) return cells;
  // An upper bound: the row and the column give n - 1 cells each and the diagonals at most 2(n -
  // 1) together, so at most 12 on a board of 4.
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

// size_ is declared before cells_, so it is already raised to 0 or more when it is squared for the
// cell count.
QueenBoard::QueenBoard(std::int32_t boardSize)
    : size_(std::max<std::int32_t>(boardSize, 0)),
      cells_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_)) {
  // The cells start out free by default, but the free set starts empty; this fills it.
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
  // Row 2, column 1 on a board of 4 gives 9. Callers check the bounds first, since (0, 4) would
  // give 4, the index of (1, 0).
  return pos.x() * boardSize + pos.y();
}

void QueenBoard::updateTotalTimeUpdatedValue(const MyPosTuple& pos, std::int32_t temp) {
  if (!contains(pos)) return;
  const std::int32_t index = cellIndex(pos, size_);
  QueenCell& cell = cells_[static_cast<std::size_t>(index)];
  // The namespace is needed here: the member of the same name hides the free function.
  cell = n_queens::updateTotalTimeUpdatedValue(cell, temp);
  if (cell.myVal == N_Queen_Constants::emptyGridValue) {
    myhash1.insert(index);
  } else {
    myhash1.erase(index);
  }
}

void QueenBoard::resetElement(const MyPosTuple& pos, std::int32_t temp) {
  if (!contains(pos)) return;
  // With the count at 0 first, a mark always leaves 1 and an unmark leaves an empty cell, however
  // many marks were there.
  cells_[static_cast<std::size_t>(cellIndex(pos, size_))].totalTimesUpdated = 0;
  updateTotalTimeUpdatedValue(pos, temp);
}

std::vector<MyPosTuple> QueenBoard::updateAllGridElementsForSelectedElement(
    const MyPosTuple& tuple, std::int32_t otherElementsValue, std::int32_t clickedElementValue) {
  if (!contains(tuple)) return {};
  std::vector<MyPosTuple> changed = attackedCells(tuple, size_);
  // The list leaves out the queen's own cell, so that cell is marked once, below, with its own
  // value.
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

QueenPlacement withQueen(QueenPlacement placement, const MyPosTuple& queen) {
  placement.push_back(queen);
  return placement;
}

bool isReachablePlacement(const QueenPlacement& placement, std::int32_t boardSize) {
  // More queens than rows must share a row, so the pairs need no look.
  if (boardSize <= 0 || placement.size() > static_cast<std::size_t>(boardSize)) return false;
  for (std::size_t i = 0; i < placement.size(); ++i) {
    const MyPosTuple& queen = placement[i];
    if (queen.x() < 0 || queen.y() < 0 || queen.x() >= boardSize || queen.y() >= boardSize) {
      return false;
    }
    // Comparing with earlier queens only still meets every pair once; two queens on one cell fail
    // with a row distance of 0.
    for (std::size_t j = 0; j < i; ++j) {
      const int rows = queen.x() - placement[j].x();
      const int columns = queen.y() - placement[j].y();
      if (rows == 0 || columns == 0 || rows == columns || rows == -columns) return false;
    }
  }
  return true;
}

namespace {

// Rows and columns are below 100 on every board a level makes.
void appendSmall(std::string& text, std::int32_t value) {
  if (value >= 10 && value < 100) text += static_cast<char>('0' + value / 10);
  if (value >= 0 && value < 100) {
    text += static_cast<char>('0' + value % 10);
  } else {
    text += std::to_string(value);
  }
}

}  // namespace

// Written after every move, so it builds the text in one buffer.
std::string encodeQueens(const QueenPlacement& placement) {
  std::string text;
  // Six characters hold two digits, a comma, two digits and a space, enough for a queen such as
  // "12,10".
  text.reserve(placement.size() * 6);
  for (const MyPosTuple& queen : placement) {
    if (!text.empty()) text += ' ';
    appendSmall(text, queen.x());
    text += ',';
    appendSmall(text, queen.y());
  }
  return text;
}

namespace {

// A small count without sign or leading zero, as encodeQueens writes it.
std::optional<int> smallCount(std::string_view text) {
  // "0" and "12" pass this line; "", "07" and "100" do not.
  if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<QueenPlacement> decodeQueens(std::string_view text, std::int32_t boardSize) {
  QueenPlacement placement;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // Stops as soon as the board is full, so an overlong text is not read to its end.
    if (placement.size() >= static_cast<std::size_t>(std::max(boardSize, 0))) return std::nullopt;
    std::size_t end = text.find(' ', begin);
    if (end == std::string_view::npos) end = text.size();
    // Two spaces in a row give an empty piece, refused for lack of a comma; a second comma lands
    // in the column text, where smallCount refuses it.
    const std::string_view queen = text.substr(begin, end - begin);
    const std::size_t comma = queen.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto row = smallCount(queen.substr(0, comma));
    const auto column = smallCount(queen.substr(comma + 1));
    if (!row || !column) return std::nullopt;
    placement.emplace_back(*row, *column);
    // A trailing space would leave an empty queen behind it.
    if (end + 1 == text.size()) return std::nullopt;
    // After the last queen `end` is the text's size, so this steps past it and ends the loop.
    begin = end + 1;
  }
  // An empty text arrives here with no queens and is a valid placement on any board of at least 1.
  if (!isReachablePlacement(placement, boardSize)) return std::nullopt;
  return placement;
}

}  // namespace tapgrid::n_queens
