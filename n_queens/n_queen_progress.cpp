// The stored N-queens level and the level arithmetic.
#include "n_queens/n_queen_progress.h"

#include "n_queens/n_queen_constants.h"

namespace tapgrid::n_queens {

// Turns level indices, stored or asked for, into valid ones through one shared policy, built on
// the first call and kept until the program ends. The stored level goes through the same policy,
// so it and the arithmetic agree on the range.
const LevelPolicy& nQueenLevels() {
  static const LevelPolicy policy = clampedLevels(kHighestLevelIndex + 1);
  return policy;
}

std::int32_t clampLevelIndex(std::int32_t stored) {
  return nQueenLevels().read(stored);
}

std::int32_t boardSizeOf(std::int32_t levelIndex) {
  // Index 0 gives a board of 4; 40 reads as 16 and gives 20.
  return clampLevelIndex(levelIndex) + kSmallestBoard;
}

std::int32_t nextLevelIndex(std::int32_t levelIndex) {
  return nQueenLevels().next(clampLevelIndex(levelIndex));
}

std::int32_t previousLevelIndex(std::int32_t levelIndex) {
  return nQueenLevels().previous(clampLevelIndex(levelIndex));
}

N_Queen_Progress::N_Queen_Progress(SettingsStore& settings)
    : level_(settings, N_Queen_Constants::nQueenInfoStoreKey, nQueenLevels()) {}

std::int32_t N_Queen_Progress::getNqueenLevel() const {
  return level_.level();
}

void N_Queen_Progress::saveNqueenLevel(std::int32_t value) {
  level_.store(value);
}

}  // namespace tapgrid::n_queens
