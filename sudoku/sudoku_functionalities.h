// The Sudoku function buttons: verify, hint, previous, next, home and reset, the undo and
// redo buttons, and the notes toggle.
#pragma once

#include <string>

#include "framework/manager_lookup.h"
#include "framework/scene_kit.h"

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

// Switches the picker between digits and notes, and shows which: filled in the accent with
// a tick while notes are on, its caption and the picker's title saying so too.
class SudokuNotesButton : public ManagedTappable<SudokuManager> {
 public:
  static constexpr const char* kCaptionOff = "Notes";
  static constexpr const char* kCaptionOn = "Notes \u2713";
  static constexpr const char* kPickerTitleOff = "Choose a digit";
  static constexpr const char* kPickerTitleOn = "Choose a note";

  SudokuNotesButton(ButtonLook off, ButtonLook on)
      : ManagedTappable(kFunctionPress), off_(std::move(off)), on_(std::move(on)) {}

  GameObject* pickerTitle = nullptr;

 private:
  void pressAction() override;
  void show(bool on);

  ButtonLook off_;
  ButtonLook on_;
};

}  // namespace tapgrid::sudoku
