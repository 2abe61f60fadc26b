// Tic-tac-toe's fixed values: settings keys and board bounds.
#pragma once

#include <cstdint>

#include "framework/constants.h"

namespace tapgrid::tic_tac_toe {

struct TTT_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* tttGameCurrentLevel = "TTT_Level";
  static constexpr const char* tttComputerPlayerNum = "isOpponentComputer";
  static constexpr float tttGridMin_X = -4.0f;
  static constexpr float tttGridMax_X = 6.0f;
  static constexpr float tttGridMin_Y = -3.2f;
  static constexpr float tttGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  // Must stay different from 0 and 1, which are the players' marks in a cell.
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{tttGridMin_X, tttGridMax_X, tttGridMin_Y, tttGridMax_Y};
};

}  // namespace tapgrid::tic_tac_toe
