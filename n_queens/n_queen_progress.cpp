// The stored N-queens level and the level arithmetic.
#include "n_queens/n_queen_progress.h"

#include <algorithm>

#include "n_queens/n_queen_constants.h"

namespace tapgrid::n_queens {

std::int32_t clampLevelIndex(std::int32_t stored) {
  return std::clamp<std::int32_t>(stored, 0, kHighestLevelIndex);
}

std::int32_t boardSizeOf(std::int32_t levelIndex) {
  return clampLevelIndex(levelIndex) + kSmallestBoard;
}

std::int32_t nextLevelIndex(std::int32_t levelIndex) {
  const std::int32_t next = clampLevelIndex(levelIndex) + 1;
  return next > kHighestLevelIndex ? 0 : next;
}

std::int32_t previousLevelIndex(std::int32_t levelIndex) {
  const std::int32_t previous = clampLevelIndex(levelIndex) - 1;
  return previous < 0 ? kHighestLevelIndex : previous;
}

std::int32_t N_Queen_Progress::getNqueenLevel() const {
  return clampLevelIndex(settings_.getInt(N_Queen_Constants::nQueenInfoStoreKey, 0));
}

void N_Queen_Progress::saveNqueenLevel(std::int32_t value) {
  settings_.setInt(N_Queen_Constants::nQueenInfoStoreKey, value);
}

}  // namespace tapgrid::n_queens
