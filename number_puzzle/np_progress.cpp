// The stored sliding-puzzle level.
#include "number_puzzle/np_progress.h"

#include "number_puzzle/np_constants.h"

namespace tapgrid::number_puzzle {

namespace {
constexpr std::int32_t kSmallestBoard = 3;
}  // namespace

std::int32_t NP_Progress::getLevel(const SettingsStore& settings) {
  const std::int32_t stored = settings.getInt(NP_Constants::npGameCurrentLevel, 0);
  const std::int32_t remainder = stored % getTotalLevels();
  return remainder < 0 ? remainder + getTotalLevels() : remainder;
}

void NP_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  settings.setInt(NP_Constants::npGameCurrentLevel, value);
}

std::int32_t NP_Progress::getBoardSize(const SettingsStore& settings) {
  return getLevel(settings) + kSmallestBoard;
}

std::int32_t NP_Progress::nextLevelToStore(const SettingsStore& settings) {
  return getLevel(settings) + 1;
}

std::int32_t NP_Progress::previousLevelToStore(const SettingsStore& settings) {
  const std::int32_t previous = getLevel(settings) - 1;
  return previous < 0 ? getTotalLevels() - 1 : previous;
}

}  // namespace tapgrid::number_puzzle
