// The number keyboard.
#include "magic_square/ms_keyboard.h"

#include "framework/info_panel.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_rules.h"

namespace tapgrid::magic_square {

namespace {

// Turns key presses into the typed text and hands that to the controller. A key passes its number
// to the keyboard, which gets the new text from typeKey and stores it on the manager's board; the
// OK key gives the text to the manager and then empties it. The keyboard keeps no text of its own,
// so typing has no effect until setManager has been called.
MS_KeyboardElement* keyOf(GameObject* object) {
  return object != nullptr ? object->getComponent<MS_KeyboardElement>() : nullptr;
}

}  // namespace

void MS_KeyboardElement::setMyValue(std::int32_t temp) {
  myVal = temp;
  if (temp > 0) setLabelText(myChild, std::to_string(temp));
}

void MS_KeyboardElement::pressAction() {
  if (parent != nullptr) parent->setValOfKeyboard(myVal);
}

void MS_GridElement_Ok::pressAction() {
  if (parent != nullptr) parent->doneButtonTap();
}

void MS_Keyboard::start() {
  for (std::size_t k = 0; k < optionList.size(); ++k) {
    MS_KeyboardElement* key = keyOf(optionList[k]);
    if (key == nullptr) continue;
    // With ten keys, k = 0 to 8 become 1 to 9 and k = 9 becomes -1, the delete key.
    const bool last = k + 1 == optionList.size();
    key->setMyValue(last ? -1 : static_cast<std::int32_t>(k) + 1);
    key->setParent(this);
  }
  if (MS_KeyboardElement* zero = keyOf(zeroKey)) {
    zero->setMyValue(0);
    zero->setParent(this);
  }
  setTypedText({});
}

void MS_Keyboard::setValOfKeyboard(std::int32_t val) {
  setTypedText(typeKey(typedText(), val));
}

void MS_Keyboard::doneButtonTap() {
  const std::string typed = typedText();
  if (manager != nullptr) manager->numberSelectedFromKeyboard(typed);
  setTypedText({});
}

std::string MS_Keyboard::typedText() const {
  const MS_MainGrid* owner = manager != nullptr ? manager->board() : nullptr;
  return owner != nullptr ? owner->typedEntry() : std::string();
}

void MS_Keyboard::setTypedText(std::string text) {
  MS_MainGrid* owner = manager != nullptr ? manager->board() : nullptr;
  if (owner != nullptr) owner->setTypedEntry(std::move(text));
  // Reads the text back instead of using the argument, so the label stays empty when there is no
  // board to store it.
  setLabelText(inputText, typedText());
}

}  // namespace tapgrid::magic_square
