// The magic-square board as plain values: n x n numbers indexed [row][column].
#pragma once

#include <cstdint>
#include <vector>

namespace tapgrid::magic_square {

using Grid = std::vector<std::vector<std::int32_t>>;

// An n x n grid with every cell set to `value`; empty for n < 1.
inline Grid makeGrid(int n, std::int32_t value) {
  if (n < 1) return {};
  return Grid(static_cast<std::size_t>(n),
              std::vector<std::int32_t>(static_cast<std::size_t>(n), value));
}

}  // namespace tapgrid::magic_square
