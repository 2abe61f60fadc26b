// The magic-square board as a value.
#include "magic_square/ms_board.h"

#include <set>

#include "magic_square/ms_constants.h"
#include "magic_square/ms_rules.h"

namespace tapgrid::magic_square {

namespace {

// Treats the board as a value: the with functions take a copy, change it and return it, and a cell
// off the board leaves it as it was. Numbers sit in a grid of rows, while the hint flags lie in
// one flat list that shares the same cells. The encoder turns both into text for storing, and the
// decoder rebuilds them, refusing a text that breaks the board's rules.
constexpr std::int32_t kEmpty = MS_Constants::emptyGridValue;

// Row by row: on a 3x3 board cell (1, 2) is 1 * 3 + 2 = 5. The cell must be on the board, since a
// negative coordinate would turn into a huge index.
std::size_t indexOf(const MagicBoard& board, const MyPosTuple& cell) {
  return static_cast<std::size_t>(cell.x()) * board.numbers.size() +
         static_cast<std::size_t>(cell.y());
}

std::int32_t& numberAt(MagicBoard& board, const MyPosTuple& cell) {
  return board.numbers[static_cast<std::size_t>(cell.x())][static_cast<std::size_t>(cell.y())];
}

// A number as encodeMagicBoard writes it: 1 to `largest`, no sign, no leading zero.
std::optional<std::int32_t> numberOf(std::string_view text, std::int32_t largest) {
  // Four digits at most keep the value at 9999 or below, so the sum cannot overflow; refusing a
  // leading zero also refuses 0 itself.
  if (text.empty() || text.size() > 4 || text[0] == '0') return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > largest) return std::nullopt;
  return value;
}

// Numbers on a board are below 100; anything else is written in full.
void appendNumber(std::string& text, std::int32_t value) {
  if (value < 0 || value >= 100) {
    text += std::to_string(value);
    return;
  }
  if (value >= 10) text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

}  // namespace

MagicBoard emptyBoard(int n) {
  const std::size_t side = n > 0 ? static_cast<std::size_t>(n) : 0;
  return {makeGrid(n, kEmpty), std::vector<bool>(side * side, false)};
}

int orderOf(const MagicBoard& board) {
  return static_cast<int>(board.numbers.size());
}

bool onBoard(const MagicBoard& board, const MyPosTuple& cell) {
  const int n = orderOf(board);
  return cell.x() >= 0 && cell.y() >= 0 && cell.x() < n && cell.y() < n;
}

bool isHinted(const MagicBoard& board, const MyPosTuple& cell) {
  return onBoard(board, cell) && board.hinted[indexOf(board, cell)];
}

int hintsGiven(const MagicBoard& board) {
  int given = 0;
  for (const bool hint : board.hinted) given += hint ? 1 : 0;
  return given;
}

MagicBoard withNumber(MagicBoard board, const MyPosTuple& cell, std::int32_t value) {
  // A hinted cell keeps its number; withOpenCell is the way to change one, as it drops the hint
  // mark first.
  if (!onBoard(board, cell) || isHinted(board, cell)) return board;
  numberAt(board, cell) = value;
  return board;
}

MagicBoard withOpenCell(MagicBoard board, const MyPosTuple& cell, std::int32_t value) {
  if (!onBoard(board, cell)) return board;
  board.hinted[indexOf(board, cell)] = false;
  numberAt(board, cell) = value;
  return board;
}

MagicBoard withHint(MagicBoard board, const MyPosTuple& cell, std::int32_t value) {
  if (!onBoard(board, cell)) return board;
  // The value leaves its other cells before it is placed, so the board holds it once;
  // decodeMagicBoard refuses a number seen twice.
  for (auto& row : board.numbers) {
    for (std::int32_t& number : row) {
      if (number == value) number = kEmpty;
    }
  }
  numberAt(board, cell) = value;
  board.hinted[indexOf(board, cell)] = true;
  return board;
}

// Written after every move, so it builds the text in one buffer.
std::string encodeMagicBoard(const MagicBoard& board) {
  std::string text;
  const int n = orderOf(board);
  // Four characters a cell: up to two digits, the star and the space.
  text.reserve(static_cast<std::size_t>(n * n) * 4);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (!text.empty()) text += ' ';
      const std::int32_t value =
          board.numbers[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (value == kEmpty) {
        text += '-';
        continue;
      }
      appendNumber(text, value);
      if (isHinted(board, {r, c})) text += '*';
    }
  }
  return text;
}

// Reads the cells in the encoder's order, row by row, and gives up at the first one that does not
// fit. The solution sets the board's size and vouches for the hinted numbers.
std::optional<MagicBoard> decodeMagicBoard(std::string_view text, const Grid& solution) {
  const int n = static_cast<int>(solution.size());
  if (n < 1) return std::nullopt;
  MagicBoard board = emptyBoard(n);
  std::set<std::int32_t> seen;
  std::size_t begin = 0;
  for (int cell = 0; cell < n * n; ++cell) {
    // The previous word ended the text, so there are fewer than n * n cells.
    if (begin > text.size()) return std::nullopt;
    std::size_t end = text.find(' ', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(begin, end - begin);
    begin = end + 1;
    if (token == "-") continue;
    const bool hint = !token.empty() && token.back() == '*';
    if (hint) token.remove_suffix(1);
    const std::optional<std::int32_t> value = numberOf(token, n * n);
    if (!value || !seen.insert(*value).second) return std::nullopt;
    const MyPosTuple pos(cell / n, cell % n);
    // A starred number must be the solution's own for that cell; a player's number may differ from
    // it.
    if (hint &&
        solution[static_cast<std::size_t>(pos.x())][static_cast<std::size_t>(pos.y())] != *value) {
      return std::nullopt;
    }
    numberAt(board, pos) = *value;
    board.hinted[indexOf(board, pos)] = hint;
  }
  // Exactly n n cells: nothing may follow the last one.
  if (begin != text.size() + 1 || hintsGiven(board) > hintsAllowed(n)) return std::nullopt;
  return board;
}

}  // namespace tapgrid::magic_square
