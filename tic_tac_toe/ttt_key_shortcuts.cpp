// The tic-tac-toe key tables.
#include "tic_tac_toe/ttt_key_shortcuts.h"

#include <string>

#include "platform/game_context.h"
#include "platform/key_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

constexpr std::int32_t kDigitBoard = 3;

}  // namespace

void addMatchKeys(KeyShortcuts& keys, const TTT_MainGrid& grid, GameObject& home, GameObject& undo,
                  GameObject& redo) {
  keys.onKeyTap(kKeyEscape, home);
  keys.undoRedoKeys(undo, redo);
  // The cells are laid out when the match starts, so each key finds its cell when pressed.
  for (int digit = 1; digit <= kDigitBoard * kDigitBoard; ++digit) {
    const MyPosTuple cell((digit - 1) / kDigitBoard, (digit - 1) % kDigitBoard);
    keys.onKeyDo(*digitKeyName(digit), [&keys, &grid, cell] {
      if (grid.getMyGridElementArr().size() != static_cast<std::size_t>(kDigitBoard)) {
        return false;
      }
      TTT_GridElement* element = grid.elementAt(cell);
      if (element == nullptr || !element->gameObject().activeInHierarchy()) return false;
      keys.context().tapObject(element->gameObject());
      return true;
    });
  }
}

void addMenuKeys(KeyShortcuts& keys, Scene& scene) {
  const auto tapNamed = [&keys, &scene](std::string_view key, const std::string& name) {
    if (GameObject* button = scene.find(name)) keys.onKeyTap(key, *button);
  };
  tapNamed(kKeyEnter, "Button_Play");
  tapNamed(kKeyEscape, "Button_Exit");
  tapNamed(*digitKeyName(1), "Button_Computer");
  tapNamed(*digitKeyName(2), "Button_Friend");
  for (int size = 3; size <= 7; ++size) {
    tapNamed(*digitKeyName(size), "Button_Size_" + std::to_string(size));
  }
}

}  // namespace tapgrid::tic_tac_toe
