// The stored tic-tac-toe choices: the level index and who the computer plays.
#pragma once

#include <cstdint>

#include "framework/level_progress.h"
#include "platform/settings_store.h"

namespace tapgrid::tic_tac_toe {

// Five levels read as the stored value's remainder; Next stores the level read + 1 without
// wrapping (a stored 5 reads as 0 again).
const LevelPolicy& tttLevels();

// Static operations over the settings store; nothing is kept between calls.
class TTT_Progress {
 public:
  static constexpr std::int32_t kTotalLevels = 5;
  static constexpr std::int32_t kComputerOpponent = 1;  // the computer plays player 1
  static constexpr std::int32_t kFriendOpponent = -1;   // no player is the computer

  // The stored index as its non-negative remainder modulo 5, so a hand-edited -1 is 4.
  static std::int32_t getLevel(const SettingsStore& settings);
  // Stored as given; the reading reduces it.
  static void saveLevel(SettingsStore& settings, std::int32_t value);
  // What Next stores: the level read + 1.
  static void saveNextLevel(SettingsStore& settings);
  // 3 to 7.
  static std::int32_t getBoardSize(const SettingsStore& settings);
  static std::int32_t getTotalLevels() { return kTotalLevels; }
  // 1 or -1; any other stored value reads as the default, 1.
  static std::int32_t getComputerPlayerNum(const SettingsStore& settings);
  static void saveComputerPlayerNum(SettingsStore& settings, std::int32_t num);
};

}  // namespace tapgrid::tic_tac_toe
