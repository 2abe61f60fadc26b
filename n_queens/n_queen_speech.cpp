// A cell holds a queen, is attacked, or is free; placing and taking back a queen.
#include "n_queens/n_queen_speech.h"

#include <string>

#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_grid_element.h"
#include "platform/game_object.h"

namespace tapgrid::n_queens {

namespace {

// Puts the state of a board cell, and what a move did to it, into words for a screen reader.
// moveEffect compares `before` with the words describe returns, so "queen" must be spelled alike
// in both.
std::optional<std::string> describe(const GameObject& object) {
  const auto* cell = object.getComponent<N_Queen_GridElement>();
  if (cell == nullptr) return std::nullopt;
  const std::int32_t value = cell->getMyValue();
  if (value == N_Queen_Constants::queenGridValue) return std::string("queen");
  if (value != N_Queen_Constants::emptyGridValue) return std::string("attacked");
  return std::string("empty");
}

std::string moveEffect(const GameObject& object, const std::string& before) {
  const auto now = describe(object);
  if (!now) return {};
  // Only the present state decides this; a cell that turns from attacked to free, or back, gives
  // empty text.
  if (*now == "queen") return "Queen placed";
  if (before == "queen") return "Queen removed";
  return {};
}

}  // namespace

AccessibleDescriber speech() {
  return {describe, moveEffect};
}

}  // namespace tapgrid::n_queens
