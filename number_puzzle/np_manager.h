// The sliding-puzzle play controller: the board size from the stored level, moves and
// their count, the solved picture, and the five function buttons.
#pragma once

#include <cstdint>

#include "framework/my_pos_tuple.h"
#include "number_puzzle/np_functionalities.h"
#include "number_puzzle/np_game_info.h"
#include "number_puzzle/np_main_grid.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::number_puzzle {

class NP_Manager final : public Component {
 public:
  void start() override;

  // One move: a slide counts and may solve the board; any other tap changes nothing.
  void gridElementCLicked(const MyPosTuple& myPos);
  void ButtonCLicked(NP_GameGunctionalities btnType);
  // A new deal on the same board; the move count goes on.
  void resetLevel();
  void verify();
  void loadNextLevel();
  void loadPreviousLevel();
  void loadHome();

  std::int32_t getBoardSize() const { return boardSize; }
  std::int32_t getTotalMoves() const { return totalMoves; }

  GameObject* np_MainGrid = nullptr;  // carries NP_MainGrid
  GameObject* gameInfo = nullptr;     // carries NP_GameInfo
  GameObject* resultView = nullptr;   // carries NP_MessageView

 private:
  NP_GameInfo* infoPanel() const;
  NP_MessageView* message() const;
  void changeLevel(std::int32_t stored);

  std::int32_t boardSize = 4;
  std::int32_t totalMoves = 0;
  NP_MainGrid* mainGridComponent = nullptr;
};

}  // namespace tapgrid::number_puzzle
