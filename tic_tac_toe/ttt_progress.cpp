// The stored tic-tac-toe choices.
#include "tic_tac_toe/ttt_progress.h"

#include "tic_tac_toe/ttt_constants.h"

namespace tapgrid::tic_tac_toe {

std::int32_t TTT_Progress::getLevel(const SettingsStore& settings) {
  const std::int32_t stored = settings.getInt(TTT_Constants::tttGameCurrentLevel, 0);
  const std::int32_t remainder = stored % kTotalLevels;
  return remainder < 0 ? remainder + kTotalLevels : remainder;
}

void TTT_Progress::saveLevel(SettingsStore& settings, std::int32_t value) {
  settings.setInt(TTT_Constants::tttGameCurrentLevel, value);
}

std::int32_t TTT_Progress::getBoardSize(const SettingsStore& settings) {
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
