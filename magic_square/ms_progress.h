// The stored magic-square level: five levels of orders 3 to 7.
#pragma once

#include <cstdint>

#include "framework/level_progress.h"
#include "platform/settings_store.h"

namespace tapgrid::magic_square {

// Stateless; each operation works on the store it is given.
struct MS_Progress {
  static void saveLevel(SettingsStore& settings, std::int32_t value);
  // The stored value (0 when absent) as its non-negative remainder by the level count, so
  // a hand-edited negative value still plays an order from 3 to 7.
  static std::int32_t getLevel(const SettingsStore& settings);
  static std::int32_t getDisplayLevel(const SettingsStore& settings);
  static std::int32_t getBoardSize(const SettingsStore& settings);
  static constexpr std::int32_t getTotalLevels() { return 5; }

  // What next and previous store for the level index `level` (0 to 4): next after the last
  // index stores 5, which reads back as 0; previous before 0 stores the last index.
  static std::int32_t levelAfter(std::int32_t level);
  static std::int32_t levelBefore(std::int32_t level);
  // What the Next and Previous buttons store, from the level read now.
  static void storeNext(SettingsStore& settings);
  static void storePrevious(SettingsStore& settings);
  // The level rules above, as the shared level store takes them.
  static const LevelPolicy& policy();
};

}  // namespace tapgrid::magic_square
