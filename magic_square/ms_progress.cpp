// The stored magic-square level.
#include "magic_square/ms_progress.h"

#include "magic_square/ms_constants.h"

namespace tapgrid::magic_square {

void MS_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  settings.setInt(MS_Constants::gameCurrentLevel, value);
}

std::int32_t MS_Progress::getLevel(const SettingsStore& settings) {
  const std::int32_t stored = settings.getInt(MS_Constants::gameCurrentLevel, 0);
  const std::int32_t remainder = stored % getTotalLevels();
  return remainder < 0 ? remainder + getTotalLevels() : remainder;
}

std::int32_t MS_Progress::getDisplayLevel(const SettingsStore& settings) {
  return getLevel(settings) + 1;
}

std::int32_t MS_Progress::getBoardSize(const SettingsStore& settings) {
  return getLevel(settings) + 3;
}

std::int32_t MS_Progress::levelAfter(std::int32_t level) {
  const std::int64_t next = std::int64_t{level} + 1;
  return next >= 6 ? 0 : static_cast<std::int32_t>(next);
}

std::int32_t MS_Progress::levelBefore(std::int32_t level) {
  const std::int64_t previous = std::int64_t{level} - 1;
  return previous < 0 ? getTotalLevels() - 1 : static_cast<std::int32_t>(previous);
}

}  // namespace tapgrid::magic_square
