// The list of games: one entry a game.
#include "collection/collection.h"
#include "n_queens/scenes.h"
#include "number_fill/scenes.h"
#include "number_puzzle/scenes.h"
#include "sudoku/scenes.h"
#include "tic_tac_toe/scenes.h"

namespace tapgrid {

namespace {

// A game that is listed, in the quiet look, before it is built.
GameModule comingSoon(std::string id, std::string title, std::string landingScene) {
  GameModule module;
  module.id = std::move(id);
  module.title = std::move(title);
  module.landingScene = std::move(landingScene);
  return module;
}

}  // namespace

const std::vector<GameModule>& collectionGames() {
  static const std::vector<GameModule> games{
      sudoku::gameModule(),
      comingSoon("magic-square", "Magic Square", "MS_Landing"),
      number_puzzle::gameModule(),
      n_queens::gameModule(),
      tic_tac_toe::gameModule(),
      number_fill::gameModule(),
  };
  return games;
}

}  // namespace tapgrid
