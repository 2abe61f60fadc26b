// The Sudoku board value and its saved-game text.
#include "sudoku/sudoku_board.h"

namespace tapgrid::sudoku {

namespace {

constexpr std::size_t kCells = kGridSize * kGridSize;
constexpr char kEmpty = '.';
constexpr char kHinted = '*';

bool isDigit(std::int32_t value) {
  return value >= 1 && value <= 9;
}

char digitChar(std::int32_t value) {
  return static_cast<char>('0' + value);
}

bool samePlace(const std::optional<MyPosTuple>& a, const std::optional<MyPosTuple>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->x() == b->x() && a->y() == b->y();
}

// One cell's character, read against the level: nullopt when it cannot stand there.
struct DecodedCell {
  std::int32_t value;
  CellKind kind;
};
std::optional<DecodedCell> decodeCell(char c, std::int32_t problem, std::int32_t answer) {
  if (problem != kEmptyGridValue) {
    if (!isDigit(problem) || c != digitChar(problem)) return std::nullopt;
    return DecodedCell{problem, CellKind::given};
  }
  if (c == kEmpty) return DecodedCell{kEmptyGridValue, CellKind::open};
  if (c >= '1' && c <= '9') return DecodedCell{c - '0', CellKind::open};
  if (c == kHinted && isDigit(answer)) return DecodedCell{answer, CellKind::hinted};
  return std::nullopt;
}

// " r,c" with single digits, on a cell the problem leaves open.
std::optional<MyPosTuple> decodeEntry(std::string_view text, const Grid& problem) {
  if (text.size() != 4 || text[0] != ' ' || text[2] != ',') return std::nullopt;
  const char row = text[1];
  const char column = text[3];
  if (row < '0' || row > '8' || column < '0' || column > '8') return std::nullopt;
  const MyPosTuple cell(row - '0', column - '0');
  if (problem[cell.x()][cell.y()] != kEmptyGridValue) return std::nullopt;
  return cell;
}

}  // namespace

bool operator==(const SudokuBoard& a, const SudokuBoard& b) {
  return a.gridValues == b.gridValues && a.kinds == b.kinds && samePlace(a.entered, b.entered);
}

// Written after every move, for every board of the history: one buffer of the final size,
// written by index.
std::string encodeSudokuBoard(const SudokuBoard& board) {
  std::string text(board.entered ? kCells + 4 : kCells, kEmpty);
  for (std::size_t k = 0; k < kCells; ++k) {
    const std::size_t r = k / kGridSize;
    const std::size_t c = k % kGridSize;
    const std::int32_t value = board.gridValues[r][c];
    if (board.kinds[r][c] == CellKind::hinted) {
      text[k] = kHinted;
    } else if (isDigit(value)) {
      text[k] = digitChar(value);
    }
  }
  if (board.entered) {
    text[kCells] = ' ';
    text[kCells + 1] = digitChar(board.entered->x());
    text[kCells + 2] = ',';
    text[kCells + 3] = digitChar(board.entered->y());
  }
  return text;
}

std::optional<SudokuBoard> decodeSudokuBoard(std::string_view text, const Grid& problem,
                                             const Grid& answer) {
  if (text.size() != kCells && text.size() != kCells + 4) return std::nullopt;
  SudokuBoard board;
  for (std::size_t k = 0; k < kCells; ++k) {
    const std::size_t r = k / kGridSize;
    const std::size_t c = k % kGridSize;
    const auto cell = decodeCell(text[k], problem[r][c], answer[r][c]);
    if (!cell) return std::nullopt;
    board.gridValues[r][c] = cell->value;
    board.kinds[r][c] = cell->kind;
  }
  if (text.size() > kCells) {
    board.entered = decodeEntry(text.substr(kCells), problem);
    if (!board.entered) return std::nullopt;
  }
  return board;
}

}  // namespace tapgrid::sudoku
