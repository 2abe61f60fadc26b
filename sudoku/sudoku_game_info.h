// The Sudoku information panel: "Level : n" and "Moves : n".
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::sudoku {

class Sudoku_GameInfo : public Component {
 public:
  void updateGameLevel(std::int32_t temp);
  void updateMoves(std::int32_t temp);
  void updateValue(GameObject* temp, std::string value);

  GameObject* totalMoves = nullptr;
  GameObject* levelNumber = nullptr;
};

}  // namespace tapgrid::sudoku
