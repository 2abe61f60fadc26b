// The sliding puzzle's fixed values: its level key and board bounds.
#pragma once

#include <cstdint>

#include "framework/constants.h"

namespace tapgrid::number_puzzle {

struct NP_Constants {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* npGameCurrentLevel = "Np_Level";
  static constexpr float gridMin_X = -4.0f;
  static constexpr float gridMax_X = 6.0f;
  static constexpr float gridMin_Y = -3.2f;
  static constexpr float gridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{gridMin_X, gridMax_X, gridMin_Y, gridMax_Y};
};

}  // namespace tapgrid::number_puzzle
