// The stored magic-square level.
#include "magic_square/ms_progress.h"

#include "magic_square/ms_constants.h"

namespace tapgrid::magic_square {

// Keeps the current level index under one settings key and derives the display number and board
// order from it. Reads pass the raw value through the policy's remainder rule, and stepping hands
// that same policy to the shared level store. The policy is a function-local static, built on
// first use and shared afterwards.
const LevelPolicy& MS_Progress::policy() {
  // Read as the remainder; Next stores level + 1 up to 5 (read back as 0), Previous wraps.
  static const LevelPolicy levels{remainderLevels(getTotalLevels()).read, levelAfter, levelBefore};
  return levels;
}

void MS_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  LevelProgress(settings, MS_Constants::gameCurrentLevel, policy()).store(value);
}

std::int32_t MS_Progress::getLevel(const SettingsStore& settings) {
  return policy().read(settings.getInt(MS_Constants::gameCurrentLevel, 0));
}

std::int32_t MS_Progress::getDisplayLevel(const SettingsStore& settings) {
  return getLevel(settings) + 1;
}

std::int32_t MS_Progress::getBoardSize(const SettingsStore& settings) {
  return getLevel(settings) + 3;
}

void MS_Progress::storeNext(SettingsStore& settings) {
  LevelProgress(settings, MS_Constants::gameCurrentLevel, policy()).storeNext();
}

void MS_Progress::storePrevious(SettingsStore& settings) {
  LevelProgress(settings, MS_Constants::gameCurrentLevel, policy()).storePrevious();
}

std::int32_t MS_Progress::levelAfter(std::int32_t level) {
  // The sum is 64-bit so that the largest 32-bit level cannot overflow; it takes the 0 branch
  // instead.
  const std::int64_t next = std::int64_t{level} + 1;
  return next >= 6 ? 0 : static_cast<std::int32_t>(next);
}

std::int32_t MS_Progress::levelBefore(std::int32_t level) {
  const std::int64_t previous = std::int64_t{level} - 1;
  // From level 0 the difference is -1, so 5 - 1 = 4 is returned.
  return previous < 0 ? getTotalLevels() - 1 : static_cast<std::int32_t>(previous);
}

}  // namespace tapgrid::magic_square
