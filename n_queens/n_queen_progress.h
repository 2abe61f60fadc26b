// The stored N-queens level and the level arithmetic: 17 levels, boards of 4 to 20.
#pragma once

#include <cstdint>

#include "framework/level_progress.h"
#include "platform/component.h"
#include "platform/settings_store.h"

namespace tapgrid::n_queens {

inline constexpr std::int32_t kHighestLevelIndex = 16;
inline constexpr std::int32_t kSmallestBoard = 4;

// 17 levels, a stored index outside them read as the nearest end.
const LevelPolicy& nQueenLevels();

// A stored index outside 0-16 is never written by the game; it is read as the nearest
// end, so a hand-edited value cannot ask for a board of negative or absurd size.
std::int32_t clampLevelIndex(std::int32_t stored);
// N = index + 4, from the clamped index.
std::int32_t boardSizeOf(std::int32_t levelIndex);
// The index after / before the clamped one, wrapping 16 -> 0 and 0 -> 16.
std::int32_t nextLevelIndex(std::int32_t levelIndex);
std::int32_t previousLevelIndex(std::int32_t levelIndex);

// Reads and writes "N_Queen_Level"; sits on the play scene's manager object. An absent
// key, or one holding a text, is index 0.
class N_Queen_Progress : public Component {
 public:
  explicit N_Queen_Progress(SettingsStore& settings);

  // The stored index, clamped into 0-16; reading never writes.
  std::int32_t getNqueenLevel() const;
  void saveNqueenLevel(std::int32_t value);
  // The highest level index, not the number of levels.
  static std::int32_t getTotalLevels() { return kHighestLevelIndex; }

 private:
  LevelProgress level_;
};

}  // namespace tapgrid::n_queens
