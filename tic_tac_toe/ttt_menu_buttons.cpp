// The tic-tac-toe menu entries.
#include "tic_tac_toe/ttt_menu_buttons.h"

namespace tapgrid::tic_tac_toe {

// Each press hands the entry's own stored choice to the menu controller through withController;
// the entries decide nothing themselves, and the controller chooses what follows.
void TTT_Options::pressAction() {
  withController([this](TTT_SelectLevelManager& menu) { menu.selectOptions(playOptions); });
}

void TTT_SelectOpponent::pressAction() {
  withController([this](TTT_SelectLevelManager& menu) { menu.selectOpponent(ooponentType); });
}

void TTT_SelectLevel::pressAction() {
  withController([this](TTT_SelectLevelManager& menu) { menu.selectLevel(myLevel); });
}

}  // namespace tapgrid::tic_tac_toe
