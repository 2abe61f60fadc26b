// The tic-tac-toe information panel.
#include "tic_tac_toe/ttt_game_info.h"

#include "framework/info_panel.h"

namespace tapgrid::tic_tac_toe {

// Turns the match's values into label texts: the level goes through writeInfoLabel with its
// prefix, the other texts through updateValue, which passes them on unchanged, so a caller may put
// colour mark-up in them.
void TTT_GameInfo::updateValue(GameObject* temp, std::string value) {
  setLabelText(temp, std::move(value));
}

void TTT_GameInfo::updatePlayerTurn(std::string temp) {
  updateValue(playerNum, std::move(temp));
}

void TTT_GameInfo::updateGameLevel(std::int32_t temp) {
  writeInfoLabel(levelNumber, kLevelPrefix, temp);
}

void TTT_GameInfo::updatePlayer1Info(const std::string& temp) {
  updateValue(player1, "Player 1 : " + temp);
}

void TTT_GameInfo::updatePlayer2Info(const std::string& temp) {
  updateValue(player2, "Player 2 : " + temp);
}

}  // namespace tapgrid::tic_tac_toe
