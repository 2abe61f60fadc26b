// The number keyboard.
#include "magic_square/ms_keyboard.h"

#include "framework/info_panel.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_rules.h"
#include "platform/game_context.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

namespace {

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

bool MS_Keyboard::onKey(const std::string& key) {
  GameObject* target = keyFor(key);
  if (target == nullptr || !target->activeInHierarchy()) return false;
  context().tapObject(*target);
  return true;
}

std::string MS_Keyboard::typedText() const {
  const auto* label = inputText != nullptr ? inputText->getComponent<TextLabel>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

GameObject* MS_Keyboard::keyFor(std::string_view key) const {
  if (key == "Enter") return okKey;
  std::int32_t wanted = 0;
  if (key == "Backspace" || key == "Delete") {
    wanted = -1;
  } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    wanted = key[0] - '0';
  } else {
    return nullptr;
  }
  std::vector<GameObject*> keys = optionList;
  keys.push_back(zeroKey);
  for (GameObject* object : keys) {
    const MS_KeyboardElement* element = keyOf(object);
    if (element != nullptr && element->getMyValue() == wanted) return object;
  }
  return nullptr;
}

void MS_Keyboard::setTypedText(std::string text) {
  setLabelText(inputText, std::move(text));
}

}  // namespace tapgrid::magic_square
