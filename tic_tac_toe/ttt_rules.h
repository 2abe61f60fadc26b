// Tic-tac-toe's rules over plain values: the win test and the computer's move.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/services.h"
#include "tic_tac_toe/ttt_board.h"

namespace tapgrid::tic_tac_toe {

// How many random lines the computer tries before it takes the first open one.
inline constexpr int kRandomLineAttempts = 50;

// The line through the cell just marked whose N cells all hold the player, as its
// positions in line order; row, then column, then the main and the anti-diagonal, and
// both diagonals whatever the cell. None when no line is complete or the cell is off
// the board.
std::optional<std::vector<MyPosTuple>> verifyIfPlayerWin(const TTT_Board& board,
                                                         const MyPosTuple& tuple,
                                                         std::int32_t playerValue);

// Draws a line index, uniformly from [0, lineCount); anything outside counts as a line
// without an open cell.
using LineDraw = std::function<std::int32_t(std::int32_t lineCount)>;

// The computer's move, with no look-ahead. Each line offers its last open cell in scan
// order. Complete an own line of N - 1 (lowest index), else block the opponent's line of
// N - 1 (lowest index), else extend a line only the computer holds (highest index), else
// up to 50 random lines, else the first line with an open cell. None on a full board.
std::optional<MyPosTuple> checkCompouterNextPos(const TTT_Board& board, std::int32_t playerValue,
                                                std::int32_t computerValue,
                                                const LineDraw& drawLine);
// The same, drawing from the engine's random source, so a seed repeats a match.
std::optional<MyPosTuple> checkCompouterNextPos(const TTT_Board& board, std::int32_t playerValue,
                                                std::int32_t computerValue, RandomSource& random);

}  // namespace tapgrid::tic_tac_toe
