// The tic-tac-toe function buttons.
#include "tic_tac_toe/ttt_button.h"

#include "tic_tac_toe/ttt_manager.h"

namespace tapgrid::tic_tac_toe {

void TTT_Button::pressAction() {
  withController([this](TTT_Manager& manager) { manager.ButtonCLicked(btnType); });
}

}  // namespace tapgrid::tic_tac_toe
