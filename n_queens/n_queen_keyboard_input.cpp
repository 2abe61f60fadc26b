// Desktop keys of the N-queens play scene.
#include "n_queens/n_queen_keyboard_input.h"

#include "platform/game_context.h"

namespace tapgrid::n_queens {

// Maps a key to a button and taps it, returning false for other keys and for a button that is
// unset or inactive.
bool NQueenKeyboardInput::onKey(const std::string& key) {
  GameObject* target = nullptr;
  if (key == "Backspace" || key == "Delete") target = undoButton;
  if (key == "Escape") target = closeHintButton;
  if (target == nullptr || !target->activeInHierarchy()) return false;
  context().tapObject(*target);
  return true;
}

}  // namespace tapgrid::n_queens
