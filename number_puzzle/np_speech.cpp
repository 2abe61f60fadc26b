// A tile's number, the gap, and a tile slid out of the tapped cell.
#include "number_puzzle/np_speech.h"

#include <string>

#include "platform/game_object.h"

namespace tapgrid::number_puzzle {

namespace {

// The tapped tile's number leaves its cell for the gap: tell where it went by its number.
std::string moveEffect(const GameObject& /*cell*/, const std::string& before) {
  if (before.empty() || before == "empty") return {};
  return before + " moved into the gap";
}

std::optional<std::string> describe(const GameObject& /*object*/) {
  return std::nullopt;  // the tiles' numbers and an empty gap read as they are drawn
}

}  // namespace

AccessibleDescriber speech() {
  return {describe, moveEffect};
}

}  // namespace tapgrid::number_puzzle
