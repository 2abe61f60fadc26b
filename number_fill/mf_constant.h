// The number-fill scaffold's fixed values: its (unused) level key and grid bounds.
#pragma once

#include <cstdint>

#include "framework/constants.h"

namespace tapgrid::number_fill {

struct MF_Constant {
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* gameCurrentLevel = "Mf_Level";
  static constexpr float gridMin_X = -4.0f;
  static constexpr float gridMax_X = 6.0f;
  static constexpr float gridMin_Y = -3.2f;
  static constexpr float gridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr GridBounds bounds{gridMin_X, gridMax_X, gridMin_Y, gridMax_Y};
};

}  // namespace tapgrid::number_fill
