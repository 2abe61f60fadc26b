// The tic-tac-toe information panel: level, turn and the two players' symbols.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::tic_tac_toe {

class TTT_GameInfo : public Component {
 public:
  void updateValue(GameObject* temp, std::string value);
  void updatePlayerTurn(std::string temp);
  void updateGameLevel(std::int32_t temp);
  void updatePlayer1Info(const std::string& temp);
  void updatePlayer2Info(const std::string& temp);

  GameObject* playerNum = nullptr;  // the turn label
  GameObject* levelNumber = nullptr;
  GameObject* player1 = nullptr;
  GameObject* player2 = nullptr;
};

}  // namespace tapgrid::tic_tac_toe
