// The collection: the list of games, and the opening screen that shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/game_module.h"
#include "framework/screens.h"
#include "platform/engine.h"

namespace tapgrid {

inline constexpr const char* kCollectionScene = kCollectionSceneName;

// Every game, in the order the collection screen lists them; games still to come have no
// scenes.
const std::vector<GameModule>& collectionGames();
std::optional<std::string> landingSceneForGame(std::string_view gameId);
// The scene to open again after a reload of one showing `sceneName`: a landing and the
// collection stay, any other scene of a game goes to the game's landing (where Continue
// takes the game up), anything else to the collection.
std::string reopenedScene(std::string_view sceneName);

// Registers the collection screen and the looks and scenes of every game that is built.
// Returns one line per name that was taken twice or is out of its game's scope; nothing
// already registered is replaced.
std::vector<std::string> registerAllScenes(Engine& engine);

}  // namespace tapgrid
