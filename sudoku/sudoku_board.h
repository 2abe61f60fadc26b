// The Sudoku board as a value: the digits, the cells that take no entries, the pencil notes
// and the cell of the entry that made it; and its text in a saved game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/my_pos_tuple.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

// Open cells take entries; a given (a digit of the problem) and a hinted cell take no taps.
enum class CellKind : std::uint8_t { open, given, hinted };
using CellKinds = std::array<std::array<CellKind, kGridSize>, kGridSize>;

// A cell's pencil notes: bit d - 1 for each candidate digit d. Only an empty open cell
// holds any.
using CellNotes = std::uint16_t;
using Notes = std::array<std::array<CellNotes, kGridSize>, kGridSize>;
inline constexpr CellNotes noteBit(std::int32_t digit) {
  return static_cast<CellNotes>(1u << (digit - 1));
}

struct SudokuBoard {
  Grid gridValues{};
  CellKinds kinds{};
  Notes notes{};
  // The cell the entry that made this board wrote into; none for a fresh board and for a
  // board a note made, since a note is no move. Read along the history, these are the move
  // stack that undo takes back from.
  std::optional<MyPosTuple> entered;
};

bool operator==(const SudokuBoard& a, const SudokuBoard& b);
inline bool operator!=(const SudokuBoard& a, const SudokuBoard& b) {
  return !(a == b);
}

// 81 characters row by row: '.' an empty cell, '1'-'9' a digit (a given or an entry), '*' a
// hinted cell (it holds the answer's digit); then " row,column" of the entry, if any; then
// " RC:DIGITS" for each cell with notes, in reading order, its candidates rising (" 04:139").
// A board without notes reads as it did before notes were kept.
std::string encodeSudokuBoard(const SudokuBoard& board);
// The board a text encodes on the level of `problem` and `answer`, or nullopt when it is not
// exactly that form or does not fit them: a given changed or missing, a hint on a given or
// where the answer has no digit, an entry on a given or off the board, notes on a cell that
// is not empty and open, or notes out of their order.
std::optional<SudokuBoard> decodeSudokuBoard(std::string_view text, const Grid& problem,
                                             const Grid& answer);

}  // namespace tapgrid::sudoku
