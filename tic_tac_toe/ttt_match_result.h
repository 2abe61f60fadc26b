// The tic-tac-toe result panel: "W I N N E R !" or "DRAW" over the winner's symbol.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "tic_tac_toe/ttt_board.h"

namespace tapgrid::tic_tac_toe {

class TTT_MatchResult : public Component {
 public:
  void setGameManager(GameObject* temp) { gameManager = temp; }
  // A match in progress changes nothing; `playerNumber` is not shown.
  void setUpMatchResult(TTT_ResultStatus result, std::int32_t playerNumber,
                        const std::string& playerName);

  GameObject* gameManager = nullptr;
  GameObject* matchResult = nullptr;  // the headline label
  GameObject* winnerName = nullptr;
};

}  // namespace tapgrid::tic_tac_toe
