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

// " r,c" with single digits at the text's start, on a cell the problem leaves open.
std::optional<MyPosTuple> decodeEntry(std::string_view text, const Grid& problem) {
  if (text.size() < 4 || text[0] != ' ' || text[2] != ',') return std::nullopt;
  const char row = text[1];
  const char column = text[3];
  if (row < '0' || row > '8' || column < '0' || column > '8') return std::nullopt;
  const MyPosTuple cell(row - '0', column - '0');
  if (problem[cell.x()][cell.y()] != kEmptyGridValue) return std::nullopt;
  return cell;
}

bool isEntry(std::string_view tail) {
  return tail.size() >= 4 && tail[2] == ',';
}

// " RC:DIGITS" for every cell with notes, in reading order.
void encodeNotes(const Notes& notes, std::string& text) {
  if (notes == Notes{}) return;  // most boards: their text as before notes
  for (std::size_t k = 0; k < kCells; ++k) {
    const CellNotes cell = notes[k / kGridSize][k % kGridSize];
    if (cell == 0) continue;
    text += ' ';
    text += digitChar(static_cast<std::int32_t>(k / kGridSize));
    text += digitChar(static_cast<std::int32_t>(k % kGridSize));
    text += ':';
    for (std::int32_t digit = 1; digit <= 9; ++digit) {
      if ((cell & noteBit(digit)) != 0) text += digitChar(digit);
    }
  }
}

// The notes that follow the digits and the entry, onto `board`: false for anything but
// the form encodeNotes writes, or notes on a cell that is not empty and open.
bool decodeNotes(std::string_view text, SudokuBoard& board) {
  std::size_t at = 0;
  std::optional<std::size_t> previous;
  while (at < text.size()) {
    if (text.size() - at < 5 || text[at] != ' ' || text[at + 3] != ':') return false;
    const char row = text[at + 1];
    const char column = text[at + 2];
    if (row < '0' || row > '8' || column < '0' || column > '8') return false;
    const auto r = static_cast<std::size_t>(row - '0');
    const auto c = static_cast<std::size_t>(column - '0');
    const std::size_t index = r * kGridSize + c;
    if (previous && index <= *previous) return false;
    previous = index;
    if (board.kinds[r][c] != CellKind::open || board.gridValues[r][c] != kEmptyGridValue) {
      return false;
    }
    at += 4;
    CellNotes cell = 0;
    char last = '0';
    for (; at < text.size() && text[at] != ' '; ++at) {
      const char digit = text[at];
      if (digit <= last || digit > '9') return false;
      cell |= noteBit(digit - '0');
      last = digit;
    }
    if (cell == 0) return false;
    board.notes[r][c] = cell;
  }
  return true;
}

}  // namespace

bool operator==(const SudokuBoard& a, const SudokuBoard& b) {
  return a.gridValues == b.gridValues && a.kinds == b.kinds && a.notes == b.notes &&
         samePlace(a.entered, b.entered);
}

// Written after every move, for every board of the history: one buffer of the digits'
// size, written by index; notes, when there are any, after it.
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
  encodeNotes(board.notes, text);
  return text;
}

std::optional<SudokuBoard> decodeSudokuBoard(std::string_view text, const Grid& problem,
                                             const Grid& answer) {
  if (text.size() < kCells) return std::nullopt;
  SudokuBoard board;
  for (std::size_t k = 0; k < kCells; ++k) {
    const std::size_t r = k / kGridSize;
    const std::size_t c = k % kGridSize;
    const auto cell = decodeCell(text[k], problem[r][c], answer[r][c]);
    if (!cell) return std::nullopt;
    board.gridValues[r][c] = cell->value;
    board.kinds[r][c] = cell->kind;
  }
  std::string_view tail = text.substr(kCells);
  if (isEntry(tail)) {
    board.entered = decodeEntry(tail, problem);
    if (!board.entered) return std::nullopt;
    tail.remove_prefix(4);
  }
  if (!decodeNotes(tail, board)) return std::nullopt;
  return board;
}

}  // namespace tapgrid::sudoku
