// A cell's digit, its kind, its clashes and its pencil notes in words, and what an entry did.
#include "sudoku/sudoku_speech.h"

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "sudoku/grid_element.h"
#include "sudoku/main_grid.h"
#include "sudoku/sudoku_marks.h"

namespace tapgrid::sudoku {

namespace {

// "row 3", "column 4", "box 2" for each line where the cell's digit repeats.
std::vector<std::string> clashLines(const Grid& grid, std::size_t row, std::size_t column) {
  // Expects a cell that holds a digit, as wordsOf ensures: an empty cell would count the other
  // empty cells as repeats.
  const std::int32_t digit = grid[row][column];
  std::vector<std::string> lines;
  // Walks the nine cells that cellOf names and skips the cell itself, which lies in its own row,
  // column and box.
  const auto repeats = [&](auto&& cellOf) {
    for (std::size_t i = 0; i < kGridSize; ++i) {
      const auto [r, c] = cellOf(i);
      if ((r != row || c != column) && grid[r][c] == digit) return true;
    }
    return false;
  };
  if (repeats([&](std::size_t i) { return std::pair{row, i}; })) {
    lines.push_back("row " + std::to_string(row + 1));
  }
  if (repeats([&](std::size_t i) { return std::pair{i, column}; })) {
    lines.push_back("column " + std::to_string(column + 1));
  }
  const std::size_t top = row / 3 * 3;
  const std::size_t left = column / 3 * 3;
  if (repeats([&](std::size_t i) { return std::pair{top + i / 3, left + i % 3}; })) {
    // Boxes count from 1 in reading order: row index 4 and column index 7 give top 3 and left 6,
    // so 3 + 2 + 1 is box 6.
    lines.push_back("box " + std::to_string(top + left / 3 + 1));
  }
  return lines;
}

// One part stands alone, two give "row 3 and box 2", three give "row 3, column 4 and box 2"; no
// parts give an empty text.
std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

// Shared by describe and moveEffect. An empty digit tells both to read the notes; kind and clashes
// are filled only beside a digit.
struct CellWords {
  std::string digit;  // "" when empty
  std::string kind;   // "given", "hinted" or ""
  std::string clashes;
  std::string notes;  // an empty cell's pencil notes, "1, 4 and 9"
};

// No value means the object is not a cell on a grid; describe passes that on, and moveEffect
// answers with an empty text.
std::optional<CellWords> wordsOf(const GameObject& object) {
  const auto* cell = object.getComponent<GridElement>();
  if (cell == nullptr || cell->mainGrid == nullptr) return std::nullopt;
  const SudokuBoard& board = cell->mainGrid->board();
  const auto row = static_cast<std::size_t>(cell->getMyPos().x());
  const auto column = static_cast<std::size_t>(cell->getMyPos().y());
  // A negative coordinate has become a huge unsigned number by now, so this one comparison catches
  // both ends.
  if (row >= kGridSize || column >= kGridSize) return std::nullopt;
  CellWords words;
  const std::int32_t digit = board.gridValues[row][column];
  if (digit < 1 || digit > 9) {
    std::vector<std::string> notes;
    for (std::int32_t note = 1; note <= 9; ++note) {
      if ((board.notes[row][column] & noteBit(note)) != 0) notes.push_back(std::to_string(note));
    }
    words.notes = joined(notes);
    return words;
  }
  words.digit = std::to_string(digit);
  if (board.kinds[row][column] == CellKind::given) words.kind = "given";
  if (board.kinds[row][column] == CellKind::hinted) words.kind = "hinted";
  words.clashes = joined(clashLines(board.gridValues, row, column));
  return words;
}

std::optional<std::string> describe(const GameObject& object) {
  // Matched by the object's name before the cell lookup, so the picker's clear button needs no
  // GridElement.
  if (object.name() == "Option_Clear") return std::string("Clear");
  const auto words = wordsOf(object);
  if (!words) return std::nullopt;
  if (words->digit.empty()) {
    return words->notes.empty() ? std::string("empty") : "empty, notes " + words->notes;
  }
  std::string state = words->digit;
  if (!words->kind.empty()) state += ", " + words->kind;
  if (!words->clashes.empty()) state += ", clashes with " + words->clashes;
  return state;
}

// Words the board as it stands at the call, so it has to run after the move. A cell whose last
// note was just toggled off also reads "Cleared".
std::string moveEffect(const GameObject& object, const std::string& /*before*/) {
  const auto words = wordsOf(object);
  if (!words) return {};
  if (words->digit.empty()) return words->notes.empty() ? "Cleared" : "Notes " + words->notes;
  // Any digit that is not hinted is worded as entered.
  std::string effect = words->digit + (words->kind == "hinted" ? " hinted" : " entered");
  if (!words->clashes.empty()) effect += "; clashes with " + words->clashes;
  return effect;
}

}  // namespace

AccessibleDescriber speech() {
  return {describe, moveEffect};
}

}  // namespace tapgrid::sudoku
