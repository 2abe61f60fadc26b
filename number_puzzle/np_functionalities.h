// The sliding puzzle's function buttons: home, next, previous, verify, reset, undo and redo.
#pragma once

#include "framework/manager_lookup.h"

namespace tapgrid::number_puzzle {

class NP_Manager;

enum class NP_GameGunctionalities {
  Home = 0,
  Next = 1,
  Previos = 2,
  Verify = 3,
  Reset = 4,
  Undo = 5,
  Redo = 6,
};

inline constexpr PressStyle kButtonPress{-0.07f, 0.1f, 0.1f};

class NP_Functionalities final : public ManagedTappable<NP_Manager> {
 public:
  explicit NP_Functionalities(NP_GameGunctionalities type)
      : ManagedTappable(kButtonPress), btnType(type) {}

  NP_GameGunctionalities btnType;

 private:
  void pressAction() override;
};

}  // namespace tapgrid::number_puzzle
