// The Sudoku information panel.
#include "sudoku/sudoku_game_info.h"

#include "framework/info_panel.h"

namespace tapgrid::sudoku {

// The number is written as given: SudokuManager passes the display level here, not the level index
// it uses to read the puzzle.
void Sudoku_GameInfo::updateGameLevel(std::int32_t temp) {
  writeInfoLabel(levelNumber, kLevelPrefix, temp);
}

void Sudoku_GameInfo::updateMoves(std::int32_t temp) {
  writeInfoLabel(totalMoves, kMovesPrefix, temp);
}

void Sudoku_GameInfo::updateValue(GameObject* temp, std::string value) {
  setLabelText(temp, std::move(value));
}

}  // namespace tapgrid::sudoku
