// The Sudoku landing-screen buttons and the back button.
#include "sudoku/landing_buttons.h"

#include "framework/saved_games.h"
#include "platform/game_context.h"
#include "sudoku/scenes.h"

namespace tapgrid::sudoku {

void PlaySudoku::btnFunctinality() {
  switch (btn) {
    case HomeScreenOptionEnum::Play:
      // Play starts afresh; Continue is the way back to the game in progress.
      SavedGames(context()).drop(kGameId);
      context().loadScene(kPlayScene);
      return;
    case HomeScreenOptionEnum::Exit:
      context().quit();
      return;
    case HomeScreenOptionEnum::HowToPlay:
      context().loadScene(kHowToPlayScene);
      return;
  }
}

Sudoku_Back::Sudoku_Back() : SceneButton(kLandingPress, kLandingScene) {}

}  // namespace tapgrid::sudoku
