// The stored tic-tac-toe choices.
#include "tic_tac_toe/ttt_progress.h"

#include "tic_tac_toe/ttt_constants.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Reads and writes the level and the opponent in the settings store. Writes are not reduced to the
// valid range; the reads do that, so whatever number is stored, callers get a level from 0 to 4
// and an opponent of 1 or -1. Level writes go through a LevelProgress made for the call over the
// one shared policy.
LevelProgress levelOf(SettingsStore& settings) {
  return LevelProgress(settings, TTT_Constants::tttGameCurrentLevel, tttLevels());
}

}  // namespace

// The policy is built on the first call and lives until the program ends, so the returned
// reference can be kept.
const LevelPolicy& tttLevels() {
  // The level read is 0 to 4, so neither step can overflow.
  static const LevelPolicy policy{remainderLevels(TTT_Progress::kTotalLevels).read,
                                  [](std::int32_t level) { return level + 1; },
                                  [](std::int32_t level) { return level - 1; }};
  return policy;
}

std::int32_t TTT_Progress::getLevel(const SettingsStore& settings) {
  return tttLevels().read(settings.getInt(TTT_Constants::tttGameCurrentLevel, 0));
}

void TTT_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  levelOf(settings).store(value);
}

void TTT_Progress::saveNextLevel(SettingsStore& settings) {
  levelOf(settings).storeNext();
}

std::int32_t TTT_Progress::getBoardSize(const SettingsStore& settings) {
  // Uses the reduced level, so a stored 7 reads as level 2 and gives a 5 x 5 board.
  return getLevel(settings) + 3;
}

std::int32_t TTT_Progress::getComputerPlayerNum(const SettingsStore& settings) {
  const std::int32_t stored =
      settings.getInt(TTT_Constants::tttComputerPlayerNum, kComputerOpponent);
  return stored == kFriendOpponent ? kFriendOpponent : kComputerOpponent;
}

void TTT_Progress::saveComputerPlayerNum(SettingsStore& settings, std::int32_t num) {
  settings.setInt(TTT_Constants::tttComputerPlayerNum, num);
}

}  // namespace tapgrid::tic_tac_toe
