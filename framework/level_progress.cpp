// The level policies every game chooses from.
#include "framework/level_progress.h"

#include <algorithm>

namespace tapgrid {

namespace {

// Wrapping steps; 64-bit so that a level at the edge of int32 cannot overflow.
std::function<std::int32_t(std::int32_t)> wrapForward(std::int32_t count) {
  return [count](std::int32_t level) {
    const std::int64_t next = std::int64_t{level} + 1;
    // The last level and anything past it go to 0: with five levels, 3 gives 4 and 4 gives 0.
    return next >= count || next < 0 ? 0 : static_cast<std::int32_t>(next);
  };
}

std::function<std::int32_t(std::int32_t)> wrapBackward(std::int32_t count) {
  return [count](std::int32_t level) {
    const std::int64_t previous = std::int64_t{level} - 1;
    // With five levels, 0 steps back to 4, and so does 6, whose predecessor is still past the end.
    return previous < 0 || previous >= count ? count - 1 : static_cast<std::int32_t>(previous);
  };
}

}  // namespace

LevelPolicy remainderLevels(std::int32_t count) {
  // At least one level, since the modulo below cannot divide by zero.
  const std::int32_t levels = std::max<std::int32_t>(count, 1);
  return {[levels](std::int32_t stored) {
            const std::int32_t remainder = stored % levels;
            // The remainder takes the sign of the stored value: with five levels, -7 leaves -2,
            // which becomes 3.
            return remainder < 0 ? remainder + levels : remainder;
          },
          wrapForward(levels), wrapBackward(levels)};
}

LevelPolicy clampedLevels(std::int32_t count) {
  // std::clamp needs its upper bound to be no lower than 0.
  const std::int32_t levels = std::max<std::int32_t>(count, 1);
  return {[levels](std::int32_t stored) { return std::clamp<std::int32_t>(stored, 0, levels - 1); },
          wrapForward(levels), wrapBackward(levels)};
}

}  // namespace tapgrid
