// Keyboard shortcuts.
#include "tic_tac_toe/ttt_key_shortcuts.h"

#include "platform/game_context.h"

namespace tapgrid::tic_tac_toe {

bool TTT_KeyShortcuts::onKey(const std::string& key) {
  GameObject* target = targetOf_ ? targetOf_(key) : nullptr;
  if (target == nullptr || !target->activeInHierarchy()) return false;
  context().tapObject(*target);
  return true;
}

}  // namespace tapgrid::tic_tac_toe
