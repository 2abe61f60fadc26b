// What the board tells a player at a glance, as plain values: which digits clash, and the
// style each digit is drawn in (given, typed, hinted or clashing).
#pragma once

#include <array>
#include <optional>

#include "framework/my_pos_tuple.h"
#include "platform/color_text.h"
#include "sudoku/sudoku_board.h"

namespace tapgrid::sudoku {

using CellMarks = std::array<std::array<bool, kGridSize>, kGridSize>;

// Cells whose digit repeats in their row, column or box: both ends of every repeat.
CellMarks clashingCells(const Grid& grid);

enum class DigitStyle { none, given, typed, hinted, clash };
DigitStyle digitStyleAt(const SudokuBoard& board, const CellMarks& clashes, std::size_t row,
                        std::size_t column);

// Typed digits in the game's accent, hinted ones in a green of their own, clashes in a
// warning red; each 4.5:1 on every cell fill. A given keeps its look's dark, bold ink.
inline constexpr Rgb kTypedInk{0x2b, 0x5f, 0xb3};
inline constexpr Rgb kHintedInk{0x15, 0x65, 0x4a};
inline constexpr Rgb kClashInk{0xb9, 0x1c, 0x1c};
std::optional<Rgb> inkOf(DigitStyle style);

// Around the chosen cell: its row, column and box, and every cell holding its digit.
enum class FocusMark { none, line, sameDigit };
using FocusMarks = std::array<std::array<FocusMark, kGridSize>, kGridSize>;
FocusMarks focusMarks(const Grid& grid, const std::optional<MyPosTuple>& chosen);
// Blended lightly over the cell's fill, so every ink keeps 4.5:1 on the given fill too;
// the cells holding the chosen digit also get a ring in the accent, 3:1 on either fill
// lit or not.
inline constexpr Rgb kLineTint{0xb8, 0xcc, 0xee};
inline constexpr Rgb kSameDigitRing{0x2b, 0x5f, 0xb3};
std::optional<Rgb> tintOf(FocusMark mark);
std::optional<Rgb> outlineOf(FocusMark mark);

}  // namespace tapgrid::sudoku
