// The number picker.
#include "sudoku/keyboard.h"

#include "platform/game_context.h"
#include "platform/key_names.h"
#include "platform/visuals.h"
#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

// Gives the picker's options their values, turns their taps into calls on the Sudoku manager and
// lets desktop keys tap the same options. A value comes from an option's place in the list: with
// ten options, indices 0 to 8 get 1 to 9 and index 9 gets -1. A tapped option passes its value to
// `userSelectedNumber`, and a key looks its option up by that same value.
void KeyboardOprions::start() {
  for (std::size_t i = 0; i < optionList.size(); ++i) {
    auto* option =
        optionList[i] != nullptr ? optionList[i]->getComponent<KeyboardElement>() : nullptr;
    if (option == nullptr) continue;
    const bool last = i + 1 == optionList.size();
    option->setMyValue(last ? -1 : static_cast<std::int32_t>(i) + 1);
  }
}

GameObject* KeyboardOprions::optionWithValue(std::int32_t value) const {
  for (GameObject* object : optionList) {
    const auto* option = object != nullptr ? object->getComponent<KeyboardElement>() : nullptr;
    if (option != nullptr && option->getMyValue() == value) return object;
  }
  return nullptr;
}

void KeyboardElement::start() {
  resourceManager = findResorceManager(scene());
  ManagedTappable::start();
}

void KeyboardElement::setMyValue(std::int32_t temp) {
  // A lookup that finds nothing leaves the manager found earlier in place.
  if (ResorceManager* found = findResorceManager(scene())) resourceManager = found;
  myVal = temp;
  // The value is already stored here, so an option without a picture can still be chosen and found
  // by value.
  if (temp < 1 || resourceManager == nullptr || myChild == nullptr) return;
  if (auto* picture = myChild->getComponent<PictureSlot>()) {
    picture->setPicture(resourceManager->getNumericSprite(temp));
  }
}

void KeyboardElement::pressAction() {
  withController([this](SudokuManager& manager) { manager.userSelectedNumber(myVal); });
}

void CloseOption::pressAction() {
  withController([](SudokuManager& manager) { manager.closeOptionPlane(); });
}

std::optional<PickerKey> pickerKeyFor(std::string_view key) {
  if (const auto digit = digitOfKey(key); digit && *digit >= 1) return PickerKey{false, *digit};
  if (key == kKeyBackspace || key == kKeyDelete) return PickerKey{false, -1};
  if (key == kKeyEscape) return PickerKey{true, -1};
  return std::nullopt;
}

void addPickerKeys(KeyShortcuts& keys, const KeyboardOprions& options, GameObject& closeButton) {
  for (const std::string& key : keyNames()) {
    const std::optional<PickerKey> choice = pickerKeyFor(key);
    if (!choice) continue;
    if (choice->closes) {
      keys.onKeyTap(key, closeButton);
      continue;
    }
    // The handler keeps references to `keys` and `options`, so both must outlive it; the value is
    // copied because `choice` ends with this pass of the loop.
    keys.onKeyDo(key, [&keys, &options, value = choice->value] {
      GameObject* option = options.optionWithValue(value);
      if (option == nullptr || !option->activeInHierarchy()) return false;
      keys.context().tapObject(*option);
      return true;
    });
  }
}

}  // namespace tapgrid::sudoku
