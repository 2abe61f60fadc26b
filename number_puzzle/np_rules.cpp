// The sliding puzzle's rules over plain values.
#include "number_puzzle/np_rules.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "number_puzzle/np_constants.h"

namespace tapgrid::number_puzzle {

namespace {

// Deals, checks, moves and encodes boards as plain values, with no state between calls. A move
// rests on emptyNeighbour(): slideTile() returns a changed copy, while isValidMove() changes the
// grid it is given. A deal is made solvable by its inversion count, and a decoded board is
// accepted by isSolvable(), which finds the same parity from cycles. The cell helpers index
// without checks, so positions have to be tested or come from loop bounds.
constexpr std::int32_t kHole = NP_Constants::emptyGridValue;

// Unchecked: a negative coordinate would become a huge index, so swapValues() tests both positions
// first.
std::int32_t& at(TileGrid& grid, const MyPosTuple& pos) {
  return grid[static_cast<std::size_t>(pos.x())][static_cast<std::size_t>(pos.y())];
}

std::int32_t valueAt(const TileGrid& grid, const MyPosTuple& pos) {
  return grid[static_cast<std::size_t>(pos.x())][static_cast<std::size_t>(pos.y())];
}

std::vector<std::int32_t> tilesInReadingOrder(const TileGrid& grid) {
  std::vector<std::int32_t> tiles;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value != kHole) tiles.push_back(value);
    }
  }
  return tiles;
}

// Each tile 1 .. N*N-1 exactly once, one hole, square rows.
bool holdsEachTileOnce(const TileGrid& grid) {
  const std::size_t n = grid.size();
  // Indexed by tile number, so slot 0 stays unused.
  std::vector<unsigned char> seen(n * n, 0);
  std::size_t holes = 0;
  for (const auto& row : grid) {
    if (row.size() != n) return false;
    for (const std::int32_t value : row) {
      if (value == kHole) {
        ++holes;
        continue;
      }
      // The test for values below 1 comes first, so no negative number reaches the cast.
      if (value < 1 || static_cast<std::size_t>(value) >= n * n) return false;
      if (seen[static_cast<std::size_t>(value)]) return false;
      seen[static_cast<std::size_t>(value)] = 1;
    }
  }
  // With no repeats, no number out of range and one hole, the other n*n - 1 cells must hold all of
  // 1 .. n*n - 1. An empty grid has no hole and fails here.
  return holes == 1;
}

// Without a hole the result is grid.size(), one past the last row; isSolvable() rules that out
// before it subtracts.
std::size_t holeRow(const TileGrid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) {
    for (const std::int32_t value : grid[i]) {
      if (value == kHole) return i;
    }
  }
  return grid.size();
}

// Whether a permutation of 1 .. size is odd: its length less its cycles, which has the
// parity of its inversions, in one pass rather than a pass per tile, since a continued game
// checks every board of its history.
bool oddOrder(const std::vector<std::int32_t>& tiles) {
  std::vector<unsigned char> visited(tiles.size(), 0);
  std::size_t cycles = 0;
  for (std::size_t start = 0; start < tiles.size(); ++start) {
    if (visited[start]) continue;
    ++cycles;
    // Each tile's number less one is the next index, so the tiles must be a permutation of 1 ..
    // size or the walk leaves the array. For 2 1 3 the cycles are {2, 1} and {3}: 3 - 2 = 1, odd.
    for (std::size_t at = start; !visited[at]; at = static_cast<std::size_t>(tiles[at] - 1)) {
      visited[at] = 1;
    }
  }
  return (tiles.size() - cycles) % 2 != 0;
}

TileGrid drawInReadingOrder(int boardSize, RandomSource& random) {
  TileGrid grid = emptyTileGrid(boardSize);
  std::vector<std::int32_t> remaining;
  for (std::int32_t tile = 1; tile < boardSize * boardSize; ++tile) remaining.push_back(tile);
  for (auto& row : grid) {
    for (std::int32_t& cell : row) {
      // There is one tile fewer than cells, so the list runs out exactly at the bottom-right cell:
      // on 3 x 3, eight tiles for nine cells.
      if (remaining.empty()) {
        cell = kHole;
        continue;
      }
      // The upper bound has to be exclusive, since the result indexes `remaining` directly.
      const int index = random.range(0, static_cast<int>(remaining.size()));
      cell = remaining[static_cast<std::size_t>(index)];
      remaining.erase(remaining.begin() + index);
    }
  }
  return grid;
}

void appendNumber(std::string& text, std::int32_t value) {
  // Writes the leading digits first: 12 calls itself with 1, then adds 2. The value must not be
  // negative.
  if (value >= 10) appendNumber(text, value / 10);
  text += static_cast<char>('0' + value % 10);
}

// A number as encodeTiles writes it: plain digits, no sign, no leading zero, at most four
// digits (no board has a tile that large, and no overflow can happen).
std::optional<std::int32_t> tileNumber(std::string_view text) {
  // "0" passes but "00" and "07" do not, so each number has a single spelling.
  if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

TileGrid emptyTileGrid(int boardSize) {
  // A zero or negative size gives an empty grid instead of wrapping to a huge one.
  const std::size_t n = boardSize > 0 ? static_cast<std::size_t>(boardSize) : 0;
  return TileGrid(n, std::vector<std::int32_t>(n, kHole));
}

bool isOnBoard(const TileGrid& grid, const MyPosTuple& pos) {
  // Columns are tested against the number of rows, which holds for square boards.
  const auto n = static_cast<std::int64_t>(grid.size());
  return pos.x() >= 0 && pos.x() < n && pos.y() >= 0 && pos.y() < n;
}

TileGrid fillValue(int boardSize, RandomSource& random) {
  // Below 2 x 2 there is no order to draw: one cell is the hole and the board is solved.
  if (boardSize < 2) return emptyTileGrid(boardSize);
  for (;;) {
    TileGrid grid = drawInReadingOrder(boardSize, random);
    // Swapping two tiles adjacent in reading order changes the inversion count by exactly one, so
    // odd becomes even. With the hole in the bottom row, even is solvable for every size. On 2 x 2
    // the draw 2 1 3 becomes 1 2 3, which is solved and so drawn again below.
    if (inversionCount(grid) % 2 != 0) std::swap(grid[0][0], grid[0][1]);
    if (!verifySolution(grid)) return grid;
  }
}

std::optional<MyPosTuple> emptyNeighbour(const TileGrid& grid, const MyPosTuple& pos) {
  // The bounds test must come before the cell is read.
  if (!isOnBoard(grid, pos) || valueAt(grid, pos) == kHole) return std::nullopt;
  const std::array<MyPosTuple, 4> neighbours{
      MyPosTuple(pos.x() + 1, pos.y()),  // below
      MyPosTuple(pos.x() - 1, pos.y()),  // above
      MyPosTuple(pos.x(), pos.y() + 1),  // right
      MyPosTuple(pos.x(), pos.y() - 1),  // left
  };
  for (const MyPosTuple& neighbour : neighbours) {
    if (isOnBoard(grid, neighbour) && valueAt(grid, neighbour) == kHole) return neighbour;
  }
  return std::nullopt;
}

std::optional<MyPosTuple> isValidMove(TileGrid& grid, const MyPosTuple& pos) {
  const std::optional<MyPosTuple> target = emptyNeighbour(grid, pos);
  if (target) swapValues(grid, pos, *target);
  return target;
}

std::optional<TileGrid> slideTile(const TileGrid& board, const MyPosTuple& pos) {
  const std::optional<MyPosTuple> target = emptyNeighbour(board, pos);
  if (!target) return std::nullopt;
  // Works on a copy, so the caller can still compare with the board before the slide.
  TileGrid next = board;
  swapValues(next, pos, *target);
  return next;
}

bool isOneSlideApart(const TileGrid& board, const TileGrid& next) {
  if (next.size() != board.size()) return false;
  std::vector<MyPosTuple> changed;
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (board[i].size() != next[i].size()) return false;
    for (std::size_t j = 0; j < board[i].size(); ++j) {
      if (board[i][j] == next[i][j]) continue;
      // A third difference settles the answer, so the rest is not compared.
      if (changed.size() == 2) return false;
      changed.emplace_back(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
    }
  }
  if (changed.size() != 2) return false;
  const MyPosTuple& a = changed[0];
  const MyPosTuple& b = changed[1];
  // Steps between the two cells: (0, 2) and (1, 0) follow each other in reading order but are 1 +
  // 2 = 3 apart, so they are no slide.
  const std::int64_t distance =
      std::abs(std::int64_t{a.x()} - b.x()) + std::abs(std::int64_t{a.y()} - b.y());
  const bool exchanged =
      valueAt(board, a) == valueAt(next, b) && valueAt(board, b) == valueAt(next, a);
  const bool withTheHole = valueAt(board, a) == kHole || valueAt(board, b) == kHole;
  return distance == 1 && exchanged && withTheHole;
}

void swapValues(TileGrid& grid, const MyPosTuple& pos1, const MyPosTuple& pos2) {
  // Both positions are tested before either cell is written, so there is no half-done swap.
  if (!isOnBoard(grid, pos1) || !isOnBoard(grid, pos2)) return;
  const std::int32_t first = valueAt(grid, pos1);
  const std::int32_t second = valueAt(grid, pos2);
  at(grid, pos1) = second;
  at(grid, pos2) = first;
}

bool verifySolution(const TileGrid& grid) {
  const auto n = static_cast<std::int32_t>(grid.size());
  // An empty grid is not solved, whereas a single cell holding the hole is.
  if (n == 0) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (static_cast<std::int32_t>(grid[static_cast<std::size_t>(i)].size()) != n) return false;
    for (std::int32_t j = 0; j < n; ++j) {
      const bool last = i == n - 1 && j == n - 1;
      // On 3 x 3, cell (1, 2) expects 1*3 + 2 + 1 = 6.
      const std::int32_t expected = last ? kHole : i * n + j + 1;
      if (valueAt(grid, MyPosTuple(i, j)) != expected) return false;
    }
  }
  return true;
}

std::int64_t inversionCount(const TileGrid& grid) {
  const std::vector<std::int32_t> tiles = tilesInReadingOrder(grid);
  std::int64_t inversions = 0;
  // Compares every pair: 3 1 2 has two inversions, 3 before 1 and 3 before 2.
  for (std::size_t a = 0; a < tiles.size(); ++a) {
    for (std::size_t b = a + 1; b < tiles.size(); ++b) {
      if (tiles[a] > tiles[b]) ++inversions;
    }
  }
  return inversions;
}

bool isSolvable(const TileGrid& grid) {
  // Must come first: oddOrder() and holeRow() rely on a complete set of tiles and one hole.
  if (!holdsEachTileOnce(grid)) return false;
  const std::size_t n = grid.size();
  std::int64_t parity = oddOrder(tilesInReadingOrder(grid)) ? 1 : 0;
  // A sideways slide leaves the reading order alone, while a vertical one carries a tile past n -
  // 1 others. For even n that is an odd number, so the inversion parity flips, but the hole's row
  // changes by one as well and the sum keeps its parity. For odd n the parity does not flip, and
  // no row term is needed.
  if (n % 2 == 0) parity += static_cast<std::int64_t>(n - 1 - holeRow(grid));
  return parity % 2 == 0;
}

std::string encodeTiles(const TileGrid& board) {
  std::string text;
  // Three characters a cell cover two digits and a separator, enough for boards up to 9 x 9.
  text.reserve(board.size() * board.size() * 3);
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (i > 0) text += '/';
    for (std::size_t j = 0; j < board[i].size(); ++j) {
      if (j > 0) text += ' ';
      // The hole's -1 has to become 0 here, because appendNumber() would turn it into '/', the row
      // separator.
      appendNumber(text, board[i][j] == kHole ? 0 : board[i][j]);
    }
  }
  return text;
}

std::optional<TileGrid> decodeTiles(std::string_view text, int boardSize) {
  if (boardSize < 1) return std::nullopt;
  const auto n = static_cast<std::size_t>(boardSize);
  // n * n tiles need at least a digit and a separator each: a short text for a huge size
  // is refused before a grid of that size is made.
  if (n > text.size() || 2 * n * n - 1 > text.size()) return std::nullopt;
  TileGrid board = emptyTileGrid(boardSize);
  // One pass, no pieces copied out: a continued game decodes every board of its history.
  std::size_t at = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i > 0 || j > 0) {
        const char separator = j == 0 ? '/' : ' ';
        // The end is tested before the character is read.
        if (at == text.size() || text[at] != separator) return std::nullopt;
        ++at;
      }
      std::size_t end = at;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      // With no digit at this place the piece is empty, which tileNumber() refuses.
      const std::optional<std::int32_t> tile = tileNumber(text.substr(at, end - at));
      if (!tile) return std::nullopt;
      board[i][j] = *tile == 0 ? kHole : *tile;
      at = end;
    }
  }
  // Refuses text left over after the last cell, then repeated or missing tiles and unreachable
  // orders.
  if (at != text.size() || !isSolvable(board)) return std::nullopt;
  return board;
}

}  // namespace tapgrid::number_puzzle
