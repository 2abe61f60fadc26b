// The magic square's rules over plain values.
#include "magic_square/ms_rules.h"

#include <charconv>

#include "magic_square/ms_constants.h"

namespace tapgrid::magic_square {

namespace {

// Answers questions about boards passed in as plain grids and keeps no state, so results depend on
// the arguments and, for the draws, on the random source. Hint choice combines the empty cells
// with the numbers already placed. Entry checking parses the text, then tests range, then
// duplicates, and the first failure decides the verdict.
constexpr std::int32_t kEmpty = MS_Constants::emptyGridValue;

// Guards the verifier's indexing. A larger grid passes, and only its top-left n x n part is then
// summed. The negative test comes first because the cast would turn -1 into a huge size.
bool isSquareOf(const Grid& board, int n) {
  if (n < 0 || board.size() < static_cast<std::size_t>(n)) return false;
  for (std::size_t r = 0; r < static_cast<std::size_t>(n); ++r) {
    if (board[r].size() < static_cast<std::size_t>(n)) return false;
  }
  return true;
}

std::optional<MyPosTuple> drawOne(const std::vector<MyPosTuple>& cells, RandomSource& random) {
  if (cells.empty()) return std::nullopt;
  // The draw is used directly as an index, so it relies on the upper bound being exclusive.
  const int k = random.range(0, static_cast<int>(cells.size()));
  return cells[static_cast<std::size_t>(k)];
}

}  // namespace

bool verifyMagicSquareGrid(const Grid& board, int boardSize, std::int32_t totalExpected) {
  if (!isSquareOf(board, boardSize)) return false;
  const auto n = static_cast<std::size_t>(boardSize);
  // Wide sums: the comparison stays exact whatever the cells hold.
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t sum = 0;
    for (std::size_t j = 0; j < n; ++j) sum += board[i][j];
    if (sum != totalExpected) return false;
  }
  for (std::size_t j = 0; j < n; ++j) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += board[i][j];
    if (sum != totalExpected) return false;
  }
  std::int64_t main = 0;
  std::int64_t other = 0;
  for (std::size_t i = 0; i < n; ++i) {
    main += board[i][i];
    // The second diagonal runs right to left: for n = 3 the columns are 2, 1, 0. An odd board's
    // centre counts in both sums.
    other += board[i][n - 1 - i];
  }
  return main == totalExpected && other == totalExpected;
}

std::vector<MyPosTuple> emptyCells(const Grid& board) {
  std::vector<MyPosTuple> cells;
  for (std::size_t r = 0; r < board.size(); ++r) {
    for (std::size_t c = 0; c < board[r].size(); ++c) {
      if (board[r][c] == kEmpty) cells.emplace_back(static_cast<int>(r), static_cast<int>(c));
    }
  }
  return cells;
}

std::optional<MyPosTuple> findEmptyCell(const Grid& board, RandomSource& random) {
  return drawOne(emptyCells(board), random);
}

std::optional<MyPosTuple> findHintCell(const Grid& board, const Grid& solution,
                                       RandomSource& random) {
  const std::set<std::int32_t> used = numbersOnBoard(board);
  std::vector<MyPosTuple> candidates;
  for (const MyPosTuple& cell : emptyCells(board)) {
    const auto r = static_cast<std::size_t>(cell.x());
    const auto c = static_cast<std::size_t>(cell.y());
    // Cells the solution does not cover are skipped, so a solution still empty yields no hint
    // rather than an out-of-range read.
    if (r >= solution.size() || c >= solution[r].size()) continue;
    if (used.count(solution[r][c]) == 0) candidates.push_back(cell);
  }
  return drawOne(candidates, random);
}

std::set<std::int32_t> numbersOnBoard(const Grid& board) {
  std::set<std::int32_t> numbers;
  for (const auto& row : board) {
    for (const std::int32_t value : row) {
      if (value != kEmpty) numbers.insert(value);
    }
  }
  return numbers;
}

bool isBoardFull(const Grid& board) {
  for (const auto& row : board) {
    for (const std::int32_t value : row) {
      if (value == kEmpty) return false;
    }
  }
  return true;
}

bool holdsElsewhere(const Grid& board, std::int32_t value, const MyPosTuple& cell) {
  for (std::size_t r = 0; r < board.size(); ++r) {
    for (std::size_t c = 0; c < board[r].size(); ++c) {
      // The cell's own number is passed over, so confirming it unchanged is no duplicate.
      const bool same = static_cast<int>(r) == cell.x() && static_cast<int>(c) == cell.y();
      if (!same && board[r][c] == value) return true;
    }
  }
  return false;
}

bool isValidValue(std::int64_t val, int boardSize) {
  // Order 3 accepts 1 to 9. The product is taken in 64 bits, and the -1 of a failed parse falls
  // below the lower bound.
  return val >= 1 && val <= std::int64_t{boardSize} * boardSize;
}

std::int32_t parseEntry(const std::string& keyboardVal) {
  std::int32_t value = 0;
  const char* first = keyboardVal.data();
  const char* last = first + keyboardVal.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Parsing must consume the whole text: "12a" stops at the letter and gives -1. A text like "-5"
  // does parse, and is left to the range check.
  if (error != std::errc() || end != last) return -1;
  return value;
}

EntryCheck checkEntry(const Grid& board, const MyPosTuple& cell, const std::string& keyboardVal) {
  // Tested before parsing, since an empty text would parse to -1 and be reported as out of range.
  if (keyboardVal.empty()) return {EntryVerdict::clear, kEmpty};
  const std::int32_t value = parseEntry(keyboardVal);
  const auto n = static_cast<int>(board.size());
  if (!isValidValue(value, n)) return {EntryVerdict::outOfRange, value};
  if (holdsElsewhere(board, value, cell)) return {EntryVerdict::alreadyUsed, value};
  return {EntryVerdict::accept, value};
}

std::string typeKey(const std::string& text, std::int32_t val) {
  // No length limit applies here: "12" and key 3 give "123", and oversized numbers are refused
  // only on confirming.
  if (val != -1) return text + std::to_string(val);
  if (text.empty()) return text;
  return text.substr(0, text.size() - 1);
}

std::string rangeMessage(int boardSize) {
  // The limit matches isValidValue: order 4 reads "1 to 16".
  return "Please enter number between \n 1 to " + std::to_string(boardSize * boardSize);
}

}  // namespace tapgrid::magic_square
