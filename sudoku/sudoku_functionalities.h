// The Sudoku function buttons: verify, hint, previous, next, home and reset, and the
// undo and redo buttons.
#pragma once

#include "framework/manager_lookup.h"

namespace tapgrid::sudoku {

class SudokuManager;

enum class ButtonType { verify = 0, hint = 1, previous = 2, next = 3, home = 4, reset = 5 };

inline constexpr PressStyle kFunctionPress{-0.1f, 0.1f, 0.1f};

class SudokuFunctionalities : public ManagedTappable<SudokuManager> {
 public:
  explicit SudokuFunctionalities(ButtonType type)
      : ManagedTappable(kFunctionPress), btnType(type) {}

  ButtonType btnType;

 private:
  void pressAction() override;
};

enum class HistoryStep { undo, redo };

// Undo and Redo press like the other function buttons.
class SudokuHistoryButton : public ManagedTappable<SudokuManager> {
 public:
  explicit SudokuHistoryButton(HistoryStep step) : ManagedTappable(kFunctionPress), step_(step) {}

 private:
  void pressAction() override;

  HistoryStep step_;
};

}  // namespace tapgrid::sudoku
