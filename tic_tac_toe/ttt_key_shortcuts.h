// Keyboard shortcuts: a key taps the object it names, if that object is in play, so the
// press animation and every rule of a tap apply.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::tic_tac_toe {

class TTT_KeyShortcuts : public Component {
 public:
  using Target = std::function<GameObject*(const std::string& key)>;
  explicit TTT_KeyShortcuts(Target targetOf) : targetOf_(std::move(targetOf)) {}

  bool onKey(const std::string& key) override;

 private:
  Target targetOf_;
};

}  // namespace tapgrid::tic_tac_toe
