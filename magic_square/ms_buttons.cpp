// The function buttons and the back button.
#include "magic_square/ms_buttons.h"

#include "magic_square/ms_manager.h"
#include "magic_square/scenes.h"

namespace tapgrid::magic_square {

void MS_Buttons::pressAction() {
  withController([this](MS_Manager& manager) { manager.ButtonCLicked(btnType); });
}

MS_Back::MS_Back() : SceneButton(kBackPress, kLandingScene) {}

}  // namespace tapgrid::magic_square
