// The Sudoku function buttons.
#include "sudoku/sudoku_functionalities.h"

#include "platform/visuals.h"
#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

void SudokuFunctionalities::pressAction() {
  // The button knows only its type; what each type does is decided in
  // SudokuManager::ButtonCLicked.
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

void SudokuNotesButton::pressAction() {
  // toggleNotes returns the mode it ends in, so the look follows the manager and the button keeps
  // no flag of its own that could drift from it.
  withController([this](SudokuManager& manager) { show(manager.toggleNotes()); });
}

void SudokuNotesButton::show(bool on) {
  const ButtonLook& look = on ? on_ : off_;
  if (auto* fill = gameObject().getComponent<MaterialSlot>()) fill->setMaterial(look.material);
  if (auto* caption = gameObject().getComponent<TextLabel>()) {
    caption->setText(on ? kCaptionOn : kCaptionOff);
    // Works on a copy of the current style, so everything but the colour stays as it was.
    TextStyle style = caption->style();
    style.color = look.caption;
    caption->setStyle(style);
  }
  if (auto* title = componentOf<TextLabel>(pickerTitle)) {
    title->setText(on ? kPickerTitleOn : kPickerTitleOff);
  }
}

}  // namespace tapgrid::sudoku
