// The number picker: its options (digits and the clear option), its close button and
// the desktop keys that choose them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/key_shortcuts.h"
#include "framework/manager_lookup.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "sudoku/resorce_manager.h"

namespace tapgrid::sudoku {

class SudokuManager;

inline constexpr PressStyle kPickerPress{-0.01f, 0.1f, 0.1f};

// On the picker panel: gives option i the value i + 1 and the last option the clear
// value -1 when the panel first starts.
class KeyboardOprions : public Component {
 public:
  void start() override;
  // The option holding the value, or none.
  GameObject* optionWithValue(std::int32_t value) const;

  std::vector<GameObject*> optionList;
};

class KeyboardElement : public ManagedTappable<SudokuManager> {
 public:
  KeyboardElement() : ManagedTappable(kPickerPress) {}

  void start() override;
  // A digit shows its picture; the clear option keeps the picture the scene gave it.
  void setMyValue(std::int32_t temp);
  std::int32_t getMyValue() const { return myVal; }

  GameObject* myChild = nullptr;

 private:
  void pressAction() override;

  std::int32_t myVal = -1;
  ResorceManager* resourceManager = nullptr;
};

class CloseOption : public ManagedTappable<SudokuManager> {
 public:
  CloseOption() : ManagedTappable(kPickerPress) {}

 private:
  void pressAction() override;
};

// What a key does while the picker is open: choose an option, or close the picker.
struct PickerKey {
  bool closes = false;
  std::int32_t value = -1;  // the option's value when it does not close
};
// "1"…"9" choose a digit, "Backspace" or "Delete" the clear option, "Escape" closes;
// other keys do nothing.
std::optional<PickerKey> pickerKeyFor(std::string_view key);

// Puts the picker's keys on `keys`, which sits on the picker panel so it hears them only
// while the picker is shown: each key taps its option (found by value when pressed, since
// the options take their values when the picker first starts) or the close button, press
// animation included, exactly like a finger.
void addPickerKeys(KeyShortcuts& keys, const KeyboardOprions& options, GameObject& closeButton);

}  // namespace tapgrid::sudoku
