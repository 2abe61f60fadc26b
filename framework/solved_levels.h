// The levels a player has solved, per game, kept in the store of games in progress.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/game_context.h"

namespace tapgrid {

// Levels are the numbers the level label shows ("Level : 3" is 3).
inline constexpr const char* kSolvedSuffix = ".solved";
// More than any game has; a longer list in the store is not ours and is read as far as this.
inline constexpr std::size_t kMaxSolvedLevels = 4096;

// The text "1 3 10": ascending, one space between. Anything else in the text (a hand edit)
// is skipped, never an error: the worst a damaged list does is forget a tick.
std::set<std::int32_t> decodeSolvedLevels(std::string_view text);
std::string encodeSolvedLevels(const std::set<std::int32_t>& levels);

class SolvedLevels {
 public:
  SolvedLevels(const GameContext& context, std::string gameId)
      : context_(context), key_(std::move(gameId) + kSolvedSuffix) {}

  bool contains(std::int32_t level) const;
  // Written only when the level was not there yet.
  void add(std::int32_t level) const;
  std::set<std::int32_t> all() const;

 private:
  const GameContext& context_;
  std::string key_;
};

}  // namespace tapgrid
