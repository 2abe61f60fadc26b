// The Sudoku landing-screen buttons and the back button.
#include "sudoku/landing_buttons.h"

#include "platform/engine.h"
#include "sudoku/scenes.h"

namespace tapgrid::sudoku {

void PlaySudoku::btnFunctinality() {
  switch (btn) {
    case HomeScreenOptionEnum::Play:
      engine().loadScene(kPlayScene);
      return;
    case HomeScreenOptionEnum::Exit:
      engine().quit();
      return;
    case HomeScreenOptionEnum::HowToPlay:
      engine().loadScene(kHowToPlayScene);
      return;
  }
}

Sudoku_Back::Sudoku_Back() : SceneButton(kLandingPress, kLandingScene) {}

}  // namespace tapgrid::sudoku
