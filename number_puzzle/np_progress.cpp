// The stored sliding-puzzle level.
#include "number_puzzle/np_progress.h"

#include "number_puzzle/np_constants.h"

namespace tapgrid::number_puzzle {

namespace {

// Reads the stored number as one of seven levels and works out the neighbouring ones, each call
// going through a LevelProgress made afresh over the caller's settings and the shared npLevels()
// policy. The next and previous values are handed back, and take effect once saveLevel() stores
// them.
LevelProgress progressIn(SettingsStore& settings) {
  return LevelProgress(settings, NP_Constants::npGameCurrentLevel, npLevels());
}

}  // namespace

const LevelPolicy& npLevels() {
  static const LevelPolicy policy = [] {
    // Starts from the remainder policy and replaces `next` alone.
    LevelPolicy levels = remainderLevels(NP_Progress::getTotalLevels());
    // The level read is 0 .. 6, so one past it cannot overflow.
    levels.next = [](std::int32_t level) { return level + 1; };
    return levels;
  }();
  return policy;
}

std::int32_t NP_Progress::getLevel(SettingsStore& settings) {
  return progressIn(settings).level();
}

void NP_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  progressIn(settings).store(value);
}

// Level 6 gives 6 + 3 = 9 cells a side.
std::int32_t NP_Progress::getBoardSize(SettingsStore& settings) {
  return boardSizeOf(getLevel(settings));
}

std::int32_t NP_Progress::nextLevelToStore(SettingsStore& settings) {
  return progressIn(settings).nextValue();
}

std::int32_t NP_Progress::previousLevelToStore(SettingsStore& settings) {
  return progressIn(settings).previousValue();
}

}  // namespace tapgrid::number_puzzle
