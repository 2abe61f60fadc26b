// The N-queens function buttons.
#include "n_queens/n_queen_functionalities.h"

#include "n_queens/n_queen_manager.h"

namespace tapgrid::n_queens {

void N_Queen_Functionalities::pressAction() {
  withController([this](N_Queen_Manager& manager) { manager.ButtonCLicked(btnType); });
}

}  // namespace tapgrid::n_queens
