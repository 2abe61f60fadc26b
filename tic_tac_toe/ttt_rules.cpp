// Tic-tac-toe's rules over plain values.
#include "tic_tac_toe/ttt_rules.h"

namespace tapgrid::tic_tac_toe {

namespace {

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
    if (tally.candidate && qualifies(tally)) return tally.candidate;
  }
  return std::nullopt;
}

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

  if (auto win = firstCandidate(tallies, [oneShort](const LineTally& tally) {
        return tally.computerCount == oneShort;
      })) {
    return win;
  }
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
  for (int attempt = 0; attempt < kRandomLineAttempts && count > 0 && drawLine; ++attempt) {
    const std::int32_t drawn = drawLine(count);
    if (drawn < 0 || drawn >= count) continue;
    if (const auto& candidate = tallies[static_cast<std::size_t>(drawn)].candidate) {
      return candidate;
    }
  }
  return firstCandidate(tallies, [](const LineTally&) { return true; });
}

std::optional<MyPosTuple> checkCompouterNextPos(const TTT_Board& board, std::int32_t playerValue,
                                                std::int32_t computerValue, RandomSource& random) {
  return checkCompouterNextPos(board, playerValue, computerValue,
                               [&random](std::int32_t count) { return random.range(0, count); });
}

}  // namespace tapgrid::tic_tac_toe
