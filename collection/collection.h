// The collection: every game's scenes, and the opening screen that lists the games.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace tapgrid {

inline constexpr const char* kCollectionScene = "Collection";

struct GameEntry {
  std::string id;            // command-line name, e.g. "magic-square"
  std::string title;         // shown to the player
  std::string landingScene;  // first scene of the game
};

const std::vector<GameEntry>& collectionGames();
std::optional<std::string> landingSceneForGame(std::string_view gameId);
// "magic-square" → "MagicSquare": the game's part of object and launcher names.
std::string camelCaseId(std::string_view gameId);

// Registers the collection screen and the scenes of every game that is built.
void registerAllScenes(Engine& engine);

}  // namespace tapgrid
