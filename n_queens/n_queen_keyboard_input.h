// Desktop keys of the N-queens play scene: Backspace or Delete undo, Escape closes the hint.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::n_queens {

// On the manager object. A key taps its button, press animation included, exactly like a
// finger; Escape is left alone while the hint board is closed.
class NQueenKeyboardInput : public Component {
 public:
  bool onKey(const std::string& key) override;

  GameObject* undoButton = nullptr;
  GameObject* closeHintButton = nullptr;  // shown only with the hint board
};

}  // namespace tapgrid::n_queens
