// Keyboard shortcuts for every game: key names mapped to actions, most of them a tap on a
// shown button, so a key does exactly what a finger does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid {

class KeyShortcuts : public Component {
 public:
  // Runs `action` for the key; the action says whether it used the key (an unused key
  // goes on to the next component).
  void onKeyDo(std::string_view key, std::function<bool()> action);
  // Taps `button` for the key, press animation included, while it is shown; a hidden
  // button leaves the key unused.
  void onKeyTap(std::string_view key, GameObject& button);
  // u and Ctrl+z tap `undo`; Ctrl+y and Ctrl+Shift+z tap `redo`.
  void undoRedoKeys(GameObject& undo, GameObject& redo);

  bool onKey(const std::string& key) override;

 private:
  // Looked up in the order added; the first that uses the key wins.
  std::vector<std::pair<std::string, std::function<bool()>>> actions_;
};

}  // namespace tapgrid
