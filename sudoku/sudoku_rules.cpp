// Sudoku's rules over plain values.
#include "sudoku/sudoku_rules.h"

#include <limits>
#include <vector>

namespace tapgrid::sudoku {

bool matchesAnswer(const Grid& board, const std::string& answer) {
  return SudokuConstants::convertGridToString(board) == answer;
}

std::optional<Hint> nextHint(const Grid& board, const std::string& answer, const CodecLog& log) {
  const std::vector<std::string> pieces =
      splitText(SudokuConstants::convertGridToString(board), ',');
  std::size_t position = 0;
  while (position < pieces.size() && pieces[position] != "-1") ++position;
  if (position == pieces.size()) return std::nullopt;

  const std::vector<std::string> solution = splitText(answer, ',');
  log.debugLine("---SolutionLength====" + std::to_string(solution.size()));
  if (position >= solution.size()) return std::nullopt;
  const auto index = static_cast<std::int32_t>(position);
  return Hint{SudokuConstants::get2dIndexFor1dIndex(index),
              SudokuConstants::convertStringToInt(solution[position], log)};
}

std::int32_t nextLevelIndex(std::int32_t stored, std::int32_t highest) {
  const std::int64_t next = std::int64_t{stored} + 1;
  return next > highest ? 0 : static_cast<std::int32_t>(next);
}

std::int32_t previousLevelIndex(std::int32_t stored, std::int32_t highest) {
  const std::int64_t previous = std::int64_t{stored} - 1;
  return previous < 0 ? highest : static_cast<std::int32_t>(previous);
}

std::int32_t displayLevelOf(std::int32_t stored) {
  return stored == std::numeric_limits<std::int32_t>::max() ? stored : stored + 1;
}

}  // namespace tapgrid::sudoku
