// The Sudoku function buttons.
#include "sudoku/sudoku_functionalities.h"

#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

void SudokuFunctionalities::pressAction() {
  withController([this](SudokuManager& manager) { manager.ButtonCLicked(btnType); });
}

void SudokuHistoryButton::pressAction() {
  withController([this](SudokuManager& manager) {
    if (step_ == HistoryStep::undo) {
      manager.undoLastEntry();
    } else {
      manager.redoLastEntry();
    }
  });
}

}  // namespace tapgrid::sudoku
