// The magic square's rules over plain values: verification, the hint's cell, entry checks,
// typing on the number keyboard and the messages the player reads.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "magic_square/ms_grid.h"
#include "platform/services.h"

namespace tapgrid::magic_square {

// Every row, column and both diagonals of the boardSize x boardSize board sum to
// totalExpected. Numbers are summed as they stand, so an empty cell adds -1; distinct
// numbers and their range are the entry check's affair. A grid smaller than boardSize
// is never magic.
bool verifyMagicSquareGrid(const Grid& board, int boardSize, std::int32_t totalExpected);

// Positions of the empty cells, row by row from the top, each row from the left.
std::vector<MyPosTuple> emptyCells(const Grid& board);
// One empty cell drawn uniformly, or none on a full board.
std::optional<MyPosTuple> findEmptyCell(const Grid& board, RandomSource& random);
// One empty cell, drawn uniformly among those whose solution number is on no cell yet, so
// a hint never makes a copy; none when no such cell is left.
std::optional<MyPosTuple> findHintCell(const Grid& board, const Grid& solution,
                                       RandomSource& random);

std::set<std::int32_t> numbersOnBoard(const Grid& board);
bool isBoardFull(const Grid& board);
// Whether a cell other than `cell` holds `value`.
bool holdsElsewhere(const Grid& board, std::int32_t value, const MyPosTuple& cell);

// The numbers a board of order n takes: 1 to n n.
bool isValidValue(std::int64_t val, int boardSize);
// The keyboard's text as a number; -1 for a text that is not one, or that lies outside
// the 32-bit range, so an overlong entry can never wrap into a valid number.
std::int32_t parseEntry(const std::string& keyboardVal);

enum class EntryVerdict {
  clear,        // an empty entry empties the cell
  outOfRange,   // 0, too large, or not a number
  alreadyUsed,  // another cell holds the number
  accept,
};

struct EntryCheck {
  EntryVerdict verdict;
  std::int32_t value;  // the parsed number; -1 for a clear
};

// The verdict on confirming `keyboardVal` for `cell`; the cell may take its own number again.
EntryCheck checkEntry(const Grid& board, const MyPosTuple& cell, const std::string& keyboardVal);

// The keyboard's text after a key: a number key appends its digits, the delete key (-1)
// drops the last character of a non-empty text.
std::string typeKey(const std::string& text, std::int32_t val);

// Hints a level allows: one per row of the board.
inline int hintsAllowed(int boardSize) {
  return boardSize;
}

std::string rangeMessage(int boardSize);
inline constexpr const char* kAlreadyUsedMessage = "Can not add this number. It is already used.";
inline constexpr const char* kNoMoreHintsMessage = "No more Hints are available.";

}  // namespace tapgrid::magic_square
