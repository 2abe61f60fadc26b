// Sudoku's rules over plain values.
#include "sudoku/sudoku_rules.h"

#include <limits>
#include <vector>

namespace tapgrid::sudoku {

// Computes moves, checks, hints and level steps from the values passed in, keeping no state. The
// functions that change a board take it by value, alter that copy and return it, so the caller's
// board is untouched and a refused move returns an equal board. onBoard guards the signed
// coordinates before they serve as indexes, and takesEntries and takesNotes build on it.
bool matchesAnswer(const Grid& board, const std::string& answer) {
  return SudokuConstants::convertGridToString(board) == answer;
}

bool onBoard(const MyPosTuple& cell) {
  return cell.x() >= 0 && cell.x() < SudokuConstants::gridRows && cell.y() >= 0 &&
         cell.y() < SudokuConstants::gridColums;
}

SudokuBoard boardOfProblem(const Grid& problem) {
  SudokuBoard board;
  board.gridValues = problem;
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      board.kinds[r][c] = problem[r][c] == kEmptyGridValue ? CellKind::open : CellKind::given;
    }
  }
  return board;
}

namespace {

constexpr std::size_t kBox = 3;

bool isDigit(std::int32_t value) {
  return value >= 1 && value <= 9;
}

// The digit is no longer a candidate anywhere in the cell's row, column and box.
void dropNoteAround(Notes& notes, const MyPosTuple& cell, std::int32_t digit) {
  const auto row = static_cast<std::size_t>(cell.x());
  const auto column = static_cast<std::size_t>(cell.y());
  // Every bit but the digit's is set, so the & below removes that one note and leaves the others.
  const auto keep = static_cast<CellNotes>(~noteBit(digit));
  for (std::size_t k = 0; k < kGridSize; ++k) {
    notes[row][k] &= keep;
    notes[k][column] &= keep;
    // For cell (4, 7) and k = 5 this is row 3 + 1, column 6 + 2, that is (4, 8). Cells reached
    // twice do no harm, as clearing a bit again changes nothing.
    notes[row / kBox * kBox + k / kBox][column / kBox * kBox + k % kBox] &= keep;
  }
}

}  // namespace

// Checks only the position, not the kind, so a caller that must protect givens and hinted cells
// asks takesEntries first.
SudokuBoard withEntry(SudokuBoard board, const MyPosTuple& cell, std::int32_t value) {
  if (!onBoard(cell)) return board;
  board.gridValues[cell.x()][cell.y()] = value;
  board.notes[cell.x()][cell.y()] = 0;
  // A clear (-1) skips this, and it does not bring back notes that an earlier digit removed around
  // the cell.
  if (isDigit(value)) dropNoteAround(board.notes, cell, value);
  board.entered = cell;
  return board;
}

SudokuBoard withHint(SudokuBoard board, const Hint& hint) {
  if (!onBoard(hint.cell)) return board;
  board.gridValues[hint.cell.x()][hint.cell.y()] = hint.value;
  // As a fill would make it: only an empty value stays open.
  board.kinds[hint.cell.x()][hint.cell.y()] =
      hint.value == kEmptyGridValue ? CellKind::open : CellKind::hinted;
  board.notes[hint.cell.x()][hint.cell.y()] = 0;
  return board;
}

bool takesEntries(const SudokuBoard& board, const MyPosTuple& cell) {
  // onBoard must come first, since it keeps kinds from being indexed off the board. A typed digit
  // leaves the cell open, so it can be overwritten.
  return onBoard(cell) && board.kinds[cell.x()][cell.y()] == CellKind::open;
}

bool takesNotes(const SudokuBoard& board, const MyPosTuple& cell) {
  return takesEntries(board, cell) && board.gridValues[cell.x()][cell.y()] == kEmptyGridValue;
}

SudokuBoard withNoteToggled(SudokuBoard board, const MyPosTuple& cell, std::int32_t digit) {
  if (!isDigit(digit) || !takesNotes(board, cell)) return board;
  board.notes[cell.x()][cell.y()] ^= noteBit(digit);
  board.entered.reset();
  return board;
}

SudokuBoard withNotesCleared(SudokuBoard board, const MyPosTuple& cell) {
  // Returning before the reset leaves the entered cell in place, so the result equals the board
  // passed in.
  if (!onBoard(cell) || board.notes[cell.x()][cell.y()] == 0) return board;
  board.notes[cell.x()][cell.y()] = 0;
  board.entered.reset();
  return board;
}

std::optional<Hint> nextHint(const Grid& board, const std::string& answer, const CodecLog& log) {
  // Searching the text form makes the position found here an index into the answer's pieces as
  // well.
  const std::vector<std::string> pieces =
      splitText(SudokuConstants::convertGridToString(board), ',');
  std::size_t position = 0;
  while (position < pieces.size() && pieces[position] != "-1") ++position;
  if (position == pieces.size()) return std::nullopt;

  const std::vector<std::string> solution = splitText(answer, ',');
  log.debugLine("---SolutionLength====" + std::to_string(solution.size()));
  // An answer with too few pieces gives no hint instead of a read past its end.
  if (position >= solution.size()) return std::nullopt;
  const auto index = static_cast<std::int32_t>(position);
  return Hint{SudokuConstants::get2dIndexFor1dIndex(index),
              SudokuConstants::convertStringToInt(solution[position], log)};
}

std::int32_t nextLevelIndex(std::int32_t stored, std::int32_t highest) {
  // Widened first, because adding 1 to the largest 32-bit value would overflow. With highest 9, a
  // stored 9 or 12 gives 0, and -5 gives -4.
  const std::int64_t next = std::int64_t{stored} + 1;
  return next > highest ? 0 : static_cast<std::int32_t>(next);
}

std::int32_t previousLevelIndex(std::int32_t stored, std::int32_t highest) {
  // Widened for the smallest 32-bit value, which then wraps to highest like any result below 0.
  const std::int64_t previous = std::int64_t{stored} - 1;
  return previous < 0 ? highest : static_cast<std::int32_t>(previous);
}

std::int32_t displayLevelOf(std::int32_t stored) {
  return stored == std::numeric_limits<std::int32_t>::max() ? stored : stored + 1;
}

}  // namespace tapgrid::sudoku
