// Keyboard shortcuts.
#include "framework/key_shortcuts.h"

#include "platform/game_context.h"
#include "platform/key_names.h"

namespace tapgrid {

// Keeps key bindings in a list and, on a key press, runs the matching ones in order until one
// reports that it used the key.
void KeyShortcuts::onKeyDo(std::string_view key, std::function<bool()> action) {
  actions_.emplace_back(std::string(key), std::move(action));
}

void KeyShortcuts::onKeyTap(std::string_view key, GameObject& button) {
  // The binding keeps this pointer, so the button must live as long as the binding can be run.
  GameObject* target = &button;
  onKeyDo(key, [this, target] {
    if (!target->activeInHierarchy()) return false;
    context().tapObject(*target);
    return true;
  });
}

void KeyShortcuts::undoRedoKeys(GameObject& undo, GameObject& redo) {
  onKeyTap(kKeyU, undo);
  onKeyTap(kKeyUndo, undo);
  onKeyTap(kKeyRedo, redo);
  onKeyTap(kKeyRedoShifted, redo);
}

bool KeyShortcuts::onKey(const std::string& key) {
  for (const auto& [name, action] : actions_) {
    // A matching action that returns false does not end the search, so one key can serve several
    // buttons of which only one is shown.
    if (name == key && action()) return true;
  }
  return false;
}

}  // namespace tapgrid
