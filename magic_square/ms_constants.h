// The magic square's fixed values: its level key and board bounds.
#pragma once

#include <cstdint>

#include "framework/constants.h"

namespace tapgrid::magic_square {

struct MS_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* gameCurrentLevel = "MS_Level";
  // The magic square shares the tic-tac-toe field names, with its own values.
  static constexpr float tttGridMin_X = -5.0f;
  static constexpr float tttGridMax_X = 5.0f;
  static constexpr float tttGridMin_Y = -3.2f;
  static constexpr float tttGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{tttGridMin_X, tttGridMax_X, tttGridMin_Y, tttGridMax_Y};
};

}  // namespace tapgrid::magic_square
