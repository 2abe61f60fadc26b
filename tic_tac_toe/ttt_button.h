// The tic-tac-toe function buttons: home, reset, next, undo and redo (verify is a value that
// does nothing).
#pragma once

#include "framework/manager_lookup.h"

namespace tapgrid::tic_tac_toe {

class TTT_Manager;

enum class TTT_Button_Enum { verify = 0, home = 1, reset = 2, next = 3, undo = 4, redo = 5 };

inline constexpr PressStyle kButtonPress{-0.07f, 0.1f, 0.1f};

class TTT_Button : public ManagedTappable<TTT_Manager> {
 public:
  explicit TTT_Button(TTT_Button_Enum type) : ManagedTappable(kButtonPress), btnType(type) {}

  TTT_Button_Enum btnType;

 private:
  void pressAction() override;
};

}  // namespace tapgrid::tic_tac_toe
