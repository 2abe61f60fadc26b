// The list of games: one entry a game.
#include "collection/collection.h"
#include "magic_square/scenes.h"
#include "n_queens/scenes.h"
#include "number_fill/scenes.h"
#include "number_puzzle/scenes.h"
#include "sudoku/scenes.h"
#include "tic_tac_toe/scenes.h"

namespace tapgrid {

// Builds the modules once, on the first call, and hands every caller the same vector, so
// references to its entries, such as the one a collection card keeps, stay valid between scenes.
const std::vector<GameModule>& collectionGames() {
  static const std::vector<GameModule> games{
      sudoku::gameModule(),
      magic_square::gameModule(),
      number_puzzle::gameModule(),
      n_queens::gameModule(),
      tic_tac_toe::gameModule(),
      number_fill::gameModule(),
  };
  return games;
}

}  // namespace tapgrid
