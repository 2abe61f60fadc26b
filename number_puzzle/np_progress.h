// The stored sliding-puzzle level: seven levels, boards 3 x 3 to 9 x 9.
#pragma once

#include <cstdint>

#include "framework/level_progress.h"
#include "platform/settings_store.h"

namespace tapgrid::number_puzzle {

// A stored value is read as its remainder modulo 7, taken non-negative, so a hand-edited
// -1 is the last level, not a board of two cells a side. Next stores one past the level
// without wrapping (the last level stores 7, which reads as 0); Previous stores one before
// it, or the last level below 0.
const LevelPolicy& npLevels();

// N = level index + 3.
constexpr std::int32_t boardSizeOf(std::int32_t level) {
  return level + 3;
}

class NP_Progress {
 public:
  NP_Progress() = delete;

  // The stored index as a level 0 .. 6 (absent is 0); reading never writes.
  static std::int32_t getLevel(SettingsStore& settings);
  // Stores `value` as it is; reading it back takes the remainder.
  static void saveLevel(SettingsStore& settings, std::int32_t value);
  static std::int32_t getBoardSize(SettingsStore& settings);
  static constexpr std::int32_t getTotalLevels() { return 7; }

  // What Next and Previous store, from the level read now.
  static std::int32_t nextLevelToStore(SettingsStore& settings);
  static std::int32_t previousLevelToStore(SettingsStore& settings);
};

}  // namespace tapgrid::number_puzzle
