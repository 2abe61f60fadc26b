// The N-queens function buttons: verify, hint, previous, next, reset, undo, home, close hint.
#pragma once

#include "framework/manager_lookup.h"

namespace tapgrid::n_queens {

class N_Queen_Manager;

enum class NqueenButtonType {
  verify = 0,
  hint = 1,
  previous = 2,
  next = 3,
  reset = 4,
  undo = 5,
  home = 6,
  closeHint = 7,
  redo = 8,
};

inline constexpr PressStyle kButtonPress{-0.07f, 0.1f, 0.1f};

class N_Queen_Functionalities : public ManagedTappable<N_Queen_Manager> {
 public:
  explicit N_Queen_Functionalities(NqueenButtonType type)
      : ManagedTappable(kButtonPress), btnType(type) {}

  NqueenButtonType btnType;

 private:
  void pressAction() override;
};

}  // namespace tapgrid::n_queens
