// Tic-tac-toe's rules over plain values.
#include "tic_tac_toe/ttt_rules.h"

#include <utility>

namespace tapgrid::tic_tac_toe {

namespace {

// Judges and plays tic-tac-toe on plain values, keeping nothing between calls. The win test and
// the computer's choice both work on numbered lines: the rows, then the columns, then the two
// diagonals. playMark places the player's mark on a copy of the match and, if the match is
// undecided and the turn is now the computer's, tallies the lines, picks a reply and places it
// through the same step. The last two checks judge positions without playing: one takes a single
// match value, the other a whole sequence of them.
bool lineHeldBy(const TTT_Board& board, const std::vector<MyPosTuple>& line,
                std::int32_t playerValue) {
  for (const MyPosTuple& cell : line) {
    if (board.at(cell) != playerValue) return false;
  }
  return true;
}

// What the computer knows of one line.
struct LineTally {
  std::int32_t opponentCount = 0;
  std::int32_t computerCount = 0;
  std::optional<MyPosTuple> candidate;  // the last open cell in scan order
};

// Tallies are stored in line order, so a position in the result is also the line's index; the
// random draw relies on this.
std::vector<LineTally> tallyLines(const TTT_Board& board, std::int32_t playerValue,
                                  std::int32_t computerValue) {
  const std::int32_t n = board.size();
  std::vector<LineTally> tallies(static_cast<std::size_t>(lineCount(n)));
  for (std::int32_t index = 0; index < lineCount(n); ++index) {
    LineTally& tally = tallies[static_cast<std::size_t>(index)];
    for (const MyPosTuple& cell : lineCells(n, index)) {
      const std::int32_t value = board.at(cell);
      if (value == playerValue) {
        ++tally.opponentCount;
      } else if (value == computerValue) {
        ++tally.computerCount;
      } else {
        // Each further open cell replaces the one before, so a line read as X . . offers its third
        // cell.
        tally.candidate = cell;
      }
    }
  }
  return tallies;
}

template <class Qualifies>
std::optional<MyPosTuple> firstCandidate(const std::vector<LineTally>& tallies,
                                         Qualifies qualifies) {
  for (const LineTally& tally : tallies) {
    // The count alone is not enough: on a 3 x 3 board the line O O X has two computer marks but no
    // open cell, so it must be passed over.
    if (tally.candidate && qualifies(tally)) return tally.candidate;
  }
  return std::nullopt;
}

// Searches from the highest index, so the diagonals are offered before the columns and the columns
// before the rows.
template <class Qualifies>
std::optional<MyPosTuple> lastCandidate(const std::vector<LineTally>& tallies,
                                        Qualifies qualifies) {
  for (auto tally = tallies.rbegin(); tally != tallies.rend(); ++tally) {
    if (tally->candidate && qualifies(*tally)) return tally->candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<MyPosTuple>> verifyIfPlayerWin(const TTT_Board& board,
                                                         const MyPosTuple& tuple,
                                                         std::int32_t playerValue) {
  // Must come first, because the line indexes below are computed from the cell's coordinates.
  if (!board.contains(tuple)) return std::nullopt;
  const std::int32_t n = board.size();
  const std::int32_t lines[] = {tuple.x(), n + tuple.y(), 2 * n, 2 * n + 1};
  for (const std::int32_t index : lines) {
    std::vector<MyPosTuple> line = lineCells(n, index);
    if (lineHeldBy(board, line, playerValue)) return line;
  }
  return std::nullopt;
}

std::optional<MyPosTuple> checkCompouterNextPos(const TTT_Board& board, std::int32_t playerValue,
                                                std::int32_t computerValue,
                                                const LineDraw& drawLine) {
  const std::int32_t oneShort = board.size() - 1;
  const std::vector<LineTally> tallies = tallyLines(board, playerValue, computerValue);

  // A line with N - 1 marks of one side and a candidate has exactly one open cell, so the
  // candidate is the cell that completes it. The same holds for the block below.
  if (auto win = firstCandidate(tallies, [oneShort](const LineTally& tally) {
        return tally.computerCount == oneShort;
      })) {
    return win;
  }
  // Tried only after the win, since completing an own line ends the match and makes a block
  // needless.
  if (auto block = firstCandidate(tallies, [oneShort](const LineTally& tally) {
        return tally.opponentCount == oneShort;
      })) {
    return block;
  }
  if (auto extend = lastCandidate(tallies, [](const LineTally& tally) {
        return tally.computerCount >= 1 && tally.opponentCount == 0;
      })) {
    return extend;
  }
  const auto count = static_cast<std::int32_t>(tallies.size());
  // An empty drawLine skips the loop, as calling it would throw. A draw out of range or on a full
  // line uses up an attempt.
  for (int attempt = 0; attempt < kRandomLineAttempts && count > 0 && drawLine; ++attempt) {
    const std::int32_t drawn = drawLine(count);
    if (drawn < 0 || drawn >= count) continue;
    if (const auto& candidate = tallies[static_cast<std::size_t>(drawn)].candidate) {
      return candidate;
    }
  }
  // All the draws may land on full lines, so this scan makes sure a reply is found while a cell is
  // open: every cell lies on at least one line, its row.
  return firstCandidate(tallies, [](const LineTally&) { return true; });
}

std::optional<MyPosTuple> checkCompouterNextPos(const TTT_Board& board, std::int32_t playerValue,
                                                std::int32_t computerValue, RandomSource& random) {
  return checkCompouterNextPos(board, playerValue, computerValue,
                               [&random](std::int32_t count) { return random.range(0, count); });
}

// Goes through every line because no last move is given, whereas verifyIfPlayerWin needs only the
// four lines tied to one.
bool holdsALine(const TTT_Board& board, std::int32_t player) {
  for (std::int32_t index = 0; index < lineCount(board.size()); ++index) {
    if (lineHeldBy(board, lineCells(board.size(), index), player)) return true;
  }
  return false;
}

namespace {

constexpr std::int32_t kPlayers = 2;

// One mark by the player to move, judged: the line through it first, then a full board.
MarkOutcome markOne(MatchState match, const MyPosTuple& cell) {
  // The match was taken by value, so the caller's board stays as it was.
  match.board.set(cell, match.playerTurn);
  MarkOutcome outcome{std::move(match), TTT_ResultStatus::InProgress, {}};
  // From here on the board is read through the outcome, because `match` has been moved from.
  MatchState& next = outcome.next;
  if (auto line = verifyIfPlayerWin(next.board, cell, next.playerTurn)) {
    outcome.status = TTT_ResultStatus::Won;
    outcome.wonLine = std::move(*line);
    return outcome;
  }
  // Checked after the win, since the mark that fills the board may also complete a line, and that
  // is a win.
  if (next.board.markCount() == next.board.size() * next.board.size()) {
    outcome.status = TTT_ResultStatus::Tied;
    return outcome;
  }
  next.playerTurn = (next.playerTurn + 1) % kPlayers;
  return outcome;
}

}  // namespace

std::optional<MarkOutcome> playMark(const MatchState& match, const MyPosTuple& cell,
                                    const LineDraw& drawLine) {
  if (!match.board.isEmpty(cell)) return std::nullopt;
  MarkOutcome outcome = markOne(match, cell);
  // Against a friend computerPlayerNum is -1, which no turn equals, so the move ends here with one
  // mark.
  if (outcome.status != TTT_ResultStatus::InProgress ||
      outcome.next.playerTurn != outcome.next.computerPlayerNum) {
    return outcome;
  }
  // The computer is always player 1 and its opponent player 0.
  const std::optional<MyPosTuple> reply =
      checkCompouterNextPos(outcome.next.board, 0, outcome.next.playerTurn, drawLine);
  // Only a full board has no reply, and a full board was a draw already.
  if (!reply) return outcome;
  // The reply's outcome replaces the player's: status and line now describe the computer's mark,
  // and if the match goes on the turn is back with player 0.
  return markOne(outcome.next, *reply);
}

bool isReachableInProgress(const MatchState& match) {
  const TTT_Board& board = match.board;
  const std::int32_t n = board.size();
  if (n < 1) return false;
  std::int32_t x = 0;
  std::int32_t o = 0;
  for (std::int32_t r = 0; r < n; ++r) {
    for (std::int32_t c = 0; c < n; ++c) {
      const std::int32_t value = board.at({r, c});
      if (value == 0) {
        ++x;
      } else if (value == 1) {
        ++o;
      } else if (value != TTT_Constants::emptyGridValue) {
        return false;
      }
    }
  }
  const bool computer = match.computerPlayerNum == 1;
  if (!computer && match.computerPlayerNum != -1) return false;
  if (x - o != 0 && x - o != 1) return false;
  // The difference is 0 or 1 by now and doubles as the number of the player to move: three X and
  // two O give 1, so O moves. Against the computer it must be 0, because the answer is part of the
  // same move.
  if (match.playerTurn != x - o || (computer && match.playerTurn != 0)) return false;
  return x + o < n * n && !holdsALine(board, 0) && !holdsALine(board, 1);
}

namespace {

// `later` keeps every mark of `earlier` and adds `added` more.
bool extends(const TTT_Board& earlier, const TTT_Board& later, std::int32_t added) {
  if (earlier.size() != later.size()) return false;
  for (std::int32_t r = 0; r < earlier.size(); ++r) {
    for (std::int32_t c = 0; c < earlier.size(); ++c) {
      const std::int32_t value = earlier.at({r, c});
      if (value != TTT_Constants::emptyGridValue && later.at({r, c}) != value) return false;
    }
  }
  // With every earlier mark still in place, the higher count means the added marks went into cells
  // that were empty.
  return later.markCount() == earlier.markCount() + added;
}

}  // namespace

bool isOneMatch(const std::vector<MatchState>& boards) {
  // The test for no boards has to come first, because front() on an empty vector is undefined.
  if (boards.empty() || boards.front().board.markCount() != 0) return false;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const MatchState& board = boards[i];
    if (!isReachableInProgress(board) ||
        board.computerPlayerNum != boards.front().computerPlayerNum) {
      return false;
    }
    const std::int32_t marksAMove = board.computerPlayerNum == 1 ? 2 : 1;
    // Whose marks were added needs no test of its own: both boards have passed the reachability
    // check, and their counts allow only the right player's mark, or one of each against the
    // computer.
    if (i > 0 && !extends(boards[i - 1].board, board.board, marksAMove)) return false;
  }
  return true;
}

}  // namespace tapgrid::tic_tac_toe
