// The magic-square board as a value: the numbers, which of them are hints, the moves from
// one board to the next, and the board's text in a saved game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "magic_square/ms_grid.h"

namespace tapgrid::magic_square {

// What a move changes and the history keeps. The keypad's typed entry is no part of it:
// typing is no move, and the keypad of a continued game starts empty.
struct MagicBoard {
  Grid numbers;              // n x n, -1 for an empty cell
  std::vector<bool> hinted;  // row by row: the cell holds a hint and takes no taps
  bool operator==(const MagicBoard&) const = default;
};

// n x n empty cells, none hinted; empty for n < 1.
MagicBoard emptyBoard(int n);
int orderOf(const MagicBoard& board);
bool isHinted(const MagicBoard& board, const MyPosTuple& cell);
int hintsGiven(const MagicBoard& board);
bool onBoard(const MagicBoard& board, const MyPosTuple& cell);

// The player's number (or -1) in a cell; a hinted cell keeps its hint. Off the board, or on
// a hint, the board is returned unchanged.
MagicBoard withNumber(MagicBoard board, const MyPosTuple& cell, std::int32_t value);
// The cell open to taps again, holding `value`: a cell view's own reset.
MagicBoard withOpenCell(MagicBoard board, const MyPosTuple& cell, std::int32_t value);
// A hint: the cell holds `value` and takes no more taps. A player's copy of the number in
// another cell gives way, so that a hint reaching an earlier board never makes a repeat.
MagicBoard withHint(MagicBoard board, const MyPosTuple& cell, std::int32_t value);

// The cells row by row, separated by spaces: "-" for an empty cell, the number, and "*"
// after a hint's number; "2* - 6".
std::string encodeMagicBoard(const MagicBoard& board);
// The board a text encodes, or nullopt unless it is exactly that form for `solution`'s
// order: every number from 1 to n n at most once, each hint the solution's number of its
// cell, and no more hints than the level gives.
std::optional<MagicBoard> decodeMagicBoard(std::string_view text, const Grid& solution);

}  // namespace tapgrid::magic_square
