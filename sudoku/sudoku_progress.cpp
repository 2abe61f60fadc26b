// The stored Sudoku level.
#include "sudoku/sudoku_progress.h"

#include "sudoku/sudoku_constants.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

namespace {

// Keeps the Sudoku level in the settings store through a LevelProgress, which gets its reading and
// stepping rules from one shared policy. Levels count from 0, so the highest index is one less
// than the level count.
constexpr std::int32_t kHighestLevelIndex = static_cast<std::int32_t>(SudokuData::kLevelCount) - 1;

}  // namespace

const LevelPolicy& sudokuLevels() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const LevelPolicy policy{
      [](std::int32_t stored) { return stored; },
      [](std::int32_t level) { return nextLevelIndex(level, kHighestLevelIndex); },
      [](std::int32_t level) { return previousLevelIndex(level, kHighestLevelIndex); }};
  return policy;
}

SudokuProgress::SudokuProgress(SettingsStore& settings)
    : level_(settings, SudokuConstants::sudokuLevelInfoStoreKey, sudokuLevels()) {}

std::int32_t SudokuProgress::getSudokuLevel() const {
  return level_.level();
}

std::int32_t SudokuProgress::getSudokuDisplayLevel() const {
  return displayLevelOf(getSudokuLevel());
}

void SudokuProgress::saveSudokuLevel(std::int32_t value) {
  level_.store(value);
}

}  // namespace tapgrid::sudoku
