// The keypad's name and keys, and a number entered or cleared.
#include "magic_square/ms_speech.h"

#include <string>

#include "platform/game_object.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

namespace {

// These names must match the ones the scene builder gives the keypad's objects; any other name,
// digit keys included, yields no description.
std::optional<std::string> describe(const GameObject& object) {
  if (object.name() == "Keyboard") return std::string("Number keypad");
  if (object.name() == "Key_Ok") return std::string("OK");
  if (object.name() == "Key_Delete") return std::string("Delete");
  return std::nullopt;
}

// The first child label with text wins, so a cell showing 7 gives "7 entered". Without text, only
// a cell that was not "empty" before gives "Cleared".
std::string moveEffect(const GameObject& cell, const std::string& before) {
  for (const GameObject* child : cell.children()) {
    if (const auto* label = child->getComponent<TextLabel>(); label && !label->text().empty()) {
      return label->text() + " entered";
    }
  }
  return before == "empty" ? std::string() : "Cleared";
}

}  // namespace

AccessibleDescriber speech() {
  return {describe, moveEffect};
}

}  // namespace tapgrid::magic_square
