// Tic-tac-toe's rules over plain values: the win test, the computer's move, a whole move
// from one match value to the next, and which values a match can reach.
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

// True when all N cells of some line hold the player.
bool holdsALine(const TTT_Board& board, std::int32_t player);

// A move and what it decided. A win keeps the turn with the winner; a full board without a
// line is a draw; otherwise the turn has passed on.
struct MarkOutcome {
  MatchState next;
  TTT_ResultStatus status = TTT_ResultStatus::InProgress;
  std::vector<MyPosTuple> wonLine;  // in line order, for a win
};

// The player to move marks `cell`, and when the turn passes to the computer it answers at
// once; the two marks are one move. None when the cell is off the board or taken.
std::optional<MarkOutcome> playMark(const MatchState& match, const MyPosTuple& cell,
                                    const LineDraw& drawLine);

// A match still in progress that play can reach: square, marks of players 0 and 1 only,
// X at most one ahead of O, the turn the player with fewer marks, no line complete, an
// empty cell left, and against the computer X never waiting for its answer.
bool isReachableInProgress(const MatchState& match);
// The boards of one match in order: the first empty, each next one the one before with one
// more mark (two, the player's and the computer's, against the computer), all in progress.
bool isOneMatch(const std::vector<MatchState>& boards);

}  // namespace tapgrid::tic_tac_toe
