// A mark placed in the cell the player chose.
#include "tic_tac_toe/ttt_speech.h"

#include <string>

#include "platform/color_text.h"
#include "platform/game_object.h"

namespace tapgrid::tic_tac_toe {

namespace {

std::optional<std::string> describe(const GameObject& /*object*/) {
  return std::nullopt;  // a cell reads as the X or O it shows, or empty
}

std::string moveEffect(const GameObject& /*cell*/, const std::string& before) {
  return before == "empty" ? std::string() : "Cleared";
}

}  // namespace

AccessibleDescriber speech() {
  return {describe, moveEffect};
}

}  // namespace tapgrid::tic_tac_toe
