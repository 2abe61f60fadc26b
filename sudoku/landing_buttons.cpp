// The Sudoku landing-screen buttons and the back button.
#include "sudoku/landing_buttons.h"

#include "platform/game_context.h"
#include "sudoku/scenes.h"

namespace tapgrid::sudoku {

void PlaySudoku::btnFunctinality() {
  switch (btn) {
    case HomeScreenOptionEnum::Play:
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
