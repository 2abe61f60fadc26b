// N-queens' fixed values: tags, level key, board bounds and cell values.
#pragma once

#include <cstdint>

#include "framework/constants.h"

namespace tapgrid::n_queens {

// Compile-time values that the play board, its cells and the invariant checks all read, so that
// layout and cell states agree between them.
struct N_Queen_Constants {
  static constexpr const char* resourceManagerTag = "ResourceManager";
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* nQueenInfoStoreKey = "N_Queen_Level";
  static constexpr float nQueenGridMin_X = -4.0f;
  static constexpr float nQueenSolutionGridMin_X = -5.0f;
  static constexpr float nQueenGridMax_X = 6.0f;
  static constexpr float nQueenGridMin_Y = -3.2f;
  static constexpr float nQueenGridMax_Y = 4.0f;
  static constexpr float gridSpace = 0.05f;
  // The cell values are states, not counts: a cell attacked by three queens still holds 1, while
  // its separate counter holds 3.
  static constexpr std::int32_t emptyGridValue = kEmptyGridValue;
  static constexpr std::int32_t filledGridValue = 1;
  static constexpr std::int32_t queenGridValue = 2;
  // Spans 10 units across (-4 to 6) and 7.2 up (-3.2 to 4); solutionBounds starts one unit further
  // left.
  static constexpr GridBounds bounds{nQueenGridMin_X, nQueenGridMax_X, nQueenGridMin_Y,
                                     nQueenGridMax_Y};
  static constexpr GridBounds solutionBounds{nQueenSolutionGridMin_X, nQueenGridMax_X,
                                             nQueenGridMin_Y, nQueenGridMax_Y};
};

}  // namespace tapgrid::n_queens
