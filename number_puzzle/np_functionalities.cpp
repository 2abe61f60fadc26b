// The sliding puzzle's function buttons.
#include "number_puzzle/np_functionalities.h"

#include "number_puzzle/np_manager.h"

namespace tapgrid::number_puzzle {

void NP_Functionalities::pressAction() {
  withController([this](NP_Manager& manager) { manager.ButtonCLicked(btnType); });
}

}  // namespace tapgrid::number_puzzle
