// What a game's entry on the collection screen says of the player's progress.
#pragma once

#include <string>

#include "framework/game_module.h"
#include "platform/settings_store.h"

namespace tapgrid {

// "3 of 10 solved" for a game that remembers its solved levels (only levels the game has
// count), else the level reached, "Level 4 of 17", read under the game's own policy; empty
// for a game without levels. Any stored value gives a calm text, and nothing is written.
std::string progressText(const GameModule& game, const SettingsStore& settings,
                         const SettingsStore& savedGames);

}  // namespace tapgrid
