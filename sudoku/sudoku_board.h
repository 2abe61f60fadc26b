// The Sudoku board as a value: the digits, the cells that take no entries, and the cell of
// the entry that made it; and its text in a saved game.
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

struct SudokuBoard {
  Grid gridValues{};
  CellKinds kinds{};
  // The cell the entry that made this board wrote into; none for a fresh board. Read
  // along the history, these are the move stack that undo takes back from.
  std::optional<MyPosTuple> entered;
};

bool operator==(const SudokuBoard& a, const SudokuBoard& b);
inline bool operator!=(const SudokuBoard& a, const SudokuBoard& b) {
  return !(a == b);
}

// 81 characters row by row: '.' an empty cell, '1'-'9' a digit (a given or an entry), '*' a
// hinted cell (it holds the answer's digit); then " row,column" of the entry, if any.
std::string encodeSudokuBoard(const SudokuBoard& board);
// The board a text encodes on the level of `problem` and `answer`, or nullopt when it is not
// exactly that form or does not fit them: a given changed or missing, a hint on a given or
// where the answer has no digit, an entry on a given or off the board.
std::optional<SudokuBoard> decodeSudokuBoard(std::string_view text, const Grid& problem,
                                             const Grid& answer);

}  // namespace tapgrid::sudoku
