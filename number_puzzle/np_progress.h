// The stored sliding-puzzle level: seven levels, boards 3 x 3 to 9 x 9.
#pragma once

#include <cstdint>

#include "platform/settings_store.h"

namespace tapgrid::number_puzzle {

class NP_Progress {
 public:
  NP_Progress() = delete;

  // The stored index as a level 0 .. 6 (absent is 0). The remainder is taken non-negative,
  // so a hand-edited -1 is the last level, not a board of two cells a side.
  static std::int32_t getLevel(const SettingsStore& settings);
  // Stores `value` as it is; reading it back takes the remainder.
  static void saveLevel(SettingsStore& settings, std::int32_t value);
  static std::int32_t getBoardSize(const SettingsStore& settings);
  static constexpr std::int32_t getTotalLevels() { return 7; }

  // What Next stores: one past the level, so the last level stores 7, read as 0.
  static std::int32_t nextLevelToStore(const SettingsStore& settings);
  // What Previous stores: one before the level, or the last level below 0.
  static std::int32_t previousLevelToStore(const SettingsStore& settings);
};

}  // namespace tapgrid::number_puzzle
