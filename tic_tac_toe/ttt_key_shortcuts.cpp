// The tic-tac-toe key tables.
#include "tic_tac_toe/ttt_key_shortcuts.h"

#include <string>

#include "framework/screens.h"
#include "platform/game_context.h"
#include "platform/key_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Ties keys to the objects they stand for. Some keys are bound to an object when the table is
// built; others run a function that looks at the scene when the key is pressed and returns whether
// it did anything. Those functions hold references to the key component, the board, the menu and
// the scene, so these must outlive the bindings. kDigitBoard is the one board size whose cells the
// digits 1 to 9 fill exactly.
constexpr std::int32_t kDigitBoard = 3;

bool shown(const GameObject* panel) {
  return panel != nullptr && panel->activeInHierarchy();
}

// Escape steps back a panel; on the first panel it leaves for the collection, or, where
// none is reachable, presses Exit.
bool menuBack(KeyShortcuts& keys, TTT_SelectLevelManager& menu, const Scene& scene) {
  if (!menu.wired()) return false;
  // The last panel is tested first: the board choice goes back to the opponent choice, and that
  // one to the first panel.
  if (shown(menu.selectLevelParent)) {
    menu.setVisibilityOfChilds(false, true, false);
    return true;
  }
  if (shown(menu.selectOpponentParent)) {
    menu.setVisibilityOfChilds(true, false, false);
    return true;
  }
  if (keys.context().hasScene(kCollectionSceneName)) {
    keys.context().loadScene(kCollectionSceneName);
    return true;
  }
  GameObject* exit = scene.find("Button_Exit");
  if (exit == nullptr || !exit->activeInHierarchy()) return false;
  keys.context().tapObject(*exit);
  return true;
}

}  // namespace

void addMatchKeys(KeyShortcuts& keys, const TTT_MainGrid& grid, GameObject& home, GameObject& undo,
                  GameObject& redo) {
  keys.onKeyTap(kKeyEscape, home);
  keys.undoRedoKeys(undo, redo);
  // The cells are laid out when the match starts, so each key finds its cell when pressed.
  for (int digit = 1; digit <= kDigitBoard * kDigitBoard; ++digit) {
    // Digit 6 gives 5 / 3 = 1 and 5 % 3 = 2, the second row's third cell.
    const MyPosTuple cell((digit - 1) / kDigitBoard, (digit - 1) % kDigitBoard);
    keys.onKeyDo(*digitKeyName(digit), [&keys, &grid, cell] {
      // Stops the digits on larger boards, and also before the layout, when there are no rows yet.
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

void addMenuKeys(KeyShortcuts& keys, TTT_SelectLevelManager& menu, Scene& scene) {
  const auto tapNamed = [&keys, &scene](std::string_view key, const std::string& name) {
    // A button that is missing now gets no key, even if it is built later.
    if (GameObject* button = scene.find(name)) keys.onKeyTap(key, *button);
  };
  tapNamed(kKeyEnter, "Button_Play");
  keys.onKeyDo(kKeyEscape, [&keys, &menu, &scene] { return menuBack(keys, menu, scene); });
  tapNamed(*digitKeyName(1), "Button_Computer");
  tapNamed(*digitKeyName(2), "Button_Friend");
  for (int size = 3; size <= 7; ++size) {
    tapNamed(*digitKeyName(size), "Button_Size_" + std::to_string(size));
  }
}

}  // namespace tapgrid::tic_tac_toe
