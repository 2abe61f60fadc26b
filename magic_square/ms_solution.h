// Constructions of one magic square for every order the levels use, and its magic constant.
#pragma once

#include <cstdint>

#include "magic_square/ms_grid.h"

namespace tapgrid::magic_square {

// Stateless; every call returns a new matrix that belongs to the caller.
struct MS_Solution {
  // Odd orders walk, orders divisible by 4 swap blocks, order 6 copies the stored square;
  // any other even order falls through to the block swap, which is not magic for it.
  static Grid getSolutionMatrix(int n);
  // The up-and-right walk from the middle of the right-hand column, for odd n.
  static Grid generateSquare(int n);
  // Reading order with the four corner blocks and the centre block mirrored, for n % 4 == 0.
  static Grid doublyEven(int n);
  // n (n n + 1) / 2, wrapping as 32-bit arithmetic does for orders no level uses.
  static std::int32_t calculateSumOfSquare(int n);
};

}  // namespace tapgrid::magic_square
