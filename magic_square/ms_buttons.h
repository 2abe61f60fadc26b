// The play screen's function buttons and the how-to-play screen's back button.
#pragma once

#include "framework/manager_lookup.h"
#include "framework/scene_button.h"

namespace tapgrid::magic_square {

// Buttons that carry their meaning as data: a press on the play screen hands the button's btnType
// to MS_Manager, which decides what happens, while the back button is a SceneButton set up with
// the landing scene as its target.
class MS_Manager;

enum class MS_ButtonFunctionalties {
  verify = 0,
  hint = 1,
  previous = 2,
  next = 3,
  home = 4,
  reset = 5,
  undo = 6,
  redo = 7
};

inline constexpr PressStyle kButtonPress{-0.07f, 0.1f, 0.1f};
inline constexpr PressStyle kBackPress{-0.07f, 0.1f, 0.05f};

class MS_Buttons : public ManagedTappable<MS_Manager> {
 public:
  explicit MS_Buttons(MS_ButtonFunctionalties type)
      : ManagedTappable(kButtonPress), btnType(type) {}

  MS_ButtonFunctionalties btnType;

 private:
  void pressAction() override;
};

class MS_Back : public SceneButton {
 public:
  MS_Back();
};

}  // namespace tapgrid::magic_square
