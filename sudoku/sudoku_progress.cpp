// The stored Sudoku level.
#include "sudoku/sudoku_progress.h"

#include "sudoku/sudoku_constants.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

std::int32_t SudokuProgress::getSudokuLevel() const {
  return settings_.getInt(SudokuConstants::sudokuLevelInfoStoreKey, 0);
}

std::int32_t SudokuProgress::getSudokuDisplayLevel() const {
  return displayLevelOf(getSudokuLevel());
}

void SudokuProgress::saveSudokuLevel(std::int32_t value) {
  settings_.setInt(SudokuConstants::sudokuLevelInfoStoreKey, value);
}

}  // namespace tapgrid::sudoku
