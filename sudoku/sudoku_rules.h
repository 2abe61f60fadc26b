// Sudoku's rules over plain values: the moves on a board, verify, the next hint and the
// cyclic level change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/my_pos_tuple.h"
#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

// The board is solved exactly when its grid text is the answer text.
bool matchesAnswer(const Grid& board, const std::string& answer);

struct Hint {
  MyPosTuple cell;
  std::int32_t value;
};

bool onBoard(const MyPosTuple& cell);
// A fill: the problem's values, every cell but the empty (-1) ones a given.
SudokuBoard boardOfProblem(const Grid& problem);
// The player's entry (-1 clears): the cell takes the value and stays as it was, open, its
// notes gone; a digit also leaves the notes of its row, column and box. A position off
// the board changes nothing.
SudokuBoard withEntry(SudokuBoard board, const MyPosTuple& cell, std::int32_t value);
// A hint: the cell takes the answer's value and its notes go; it takes no more taps. It is
// not an entry, so the board's entered cell stays.
SudokuBoard withHint(SudokuBoard board, const Hint& hint);
bool takesEntries(const SudokuBoard& board, const MyPosTuple& cell);

// Notes go only on an empty open cell.
bool takesNotes(const SudokuBoard& board, const MyPosTuple& cell);
// A note: the digit (1-9) is put in the cell's notes, or taken out when it is there. No
// entry, so the board has no entered cell. Anywhere notes do not go, the board stays as it
// is.
SudokuBoard withNoteToggled(SudokuBoard board, const MyPosTuple& cell, std::int32_t digit);
// Every note of the cell gone, the same way; a cell without notes stays as it is.
SudokuBoard withNotesCleared(SudokuBoard board, const MyPosTuple& cell);

// The first empty cell in reading order, with the answer's value there. A wrong entry is
// not empty, so hints never correct it; a board without empty cells gets no hint.
std::optional<Hint> nextHint(const Grid& board, const std::string& answer,
                             const CodecLog& log = {});

// The level index after `stored`, 0 after `highest`; defined for every stored value.
std::int32_t nextLevelIndex(std::int32_t stored, std::int32_t highest);
// The level index before `stored`, `highest` before 0; defined for every stored value.
std::int32_t previousLevelIndex(std::int32_t stored, std::int32_t highest);
// The level shown to the player: the stored index + 1, held at the top of the int range.
std::int32_t displayLevelOf(std::int32_t stored);

}  // namespace tapgrid::sudoku
