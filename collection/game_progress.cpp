// Progress texts from the settings and the games-in-progress store.
#include "collection/game_progress.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "framework/solved_levels.h"

namespace tapgrid {

namespace {

std::string solvedText(const GameModule& game, const SettingsStore& savedGames) {
  const ProgressSource& progress = game.progress;
  const std::set<std::int32_t> solved =
      decodeSolvedLevels(savedGames.getText(game.id + kSolvedSuffix, ""));
  // 64-bit, so a first level near the top of int32 cannot overflow the end.
  const std::int64_t end = std::int64_t{progress.firstLevel} + progress.levelCount;
  const auto count = std::count_if(solved.begin(), solved.end(), [&](std::int32_t level) {
    return level >= progress.firstLevel && level < end;
  });
  return std::to_string(count) + " of " + std::to_string(progress.levelCount) + " solved";
}

std::string levelText(const ProgressSource& progress, const SettingsStore& settings) {
  const std::int32_t stored = settings.getInt(progress.levelKey, 0);
  const std::int32_t read = progress.levels != nullptr ? progress.levels().read(stored) : stored;
  // A policy that reads a hand-edited value as it is shows the nearest level instead.
  const std::int64_t index = std::clamp<std::int64_t>(read, 0, progress.levelCount - 1);
  return "Level " + std::to_string(progress.firstLevel + index) + " of " +
         std::to_string(progress.levelCount);
}

}  // namespace

std::string progressText(const GameModule& game, const SettingsStore& settings,
                         const SettingsStore& savedGames) {
  if (game.progress.levelCount <= 0) return {};
  if (game.progress.remembersSolved) return solvedText(game, savedGames);
  return levelText(game.progress, settings);
}

}  // namespace tapgrid
