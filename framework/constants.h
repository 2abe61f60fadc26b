// Fixed values every game shares: the manager tag, the empty cell, grid bounds and the
// more-games key. Each game keeps its own constants in its folder.
#pragma once

#include <cstdint>

namespace tapgrid {

// Where a board's cells go: the bounds fix the cell size, the spacing comes on top.
struct GridBounds {
  float minX;
  float maxX;
  float minY;
  float maxY;
};

inline constexpr const char* kGameManagerTag = "Manager";
inline constexpr std::int32_t kEmptyGridValue = -1;

// The more-games screen remembers where it was opened from.
inline constexpr const char* kMoreGamesSourceKey = "MoreGamesSource";

}  // namespace tapgrid
