// The Sudoku landing-screen buttons and the back button of the how-to-play screen.
#pragma once

#include "framework/press_animation.h"
#include "framework/scene_button.h"

namespace tapgrid::sudoku {

enum class HomeScreenOptionEnum { Play = 0, Exit = 1, HowToPlay = 2 };

inline constexpr PressStyle kLandingPress{-0.07f, 0.1f, 0.05f};

class PlaySudoku : public Tappable {
 public:
  explicit PlaySudoku(HomeScreenOptionEnum option) : Tappable(kLandingPress), btn(option) {}

  void btnFunctinality();

  HomeScreenOptionEnum btn;

 private:
  void pressAction() override { btnFunctinality(); }
};

class Sudoku_Back : public SceneButton {
 public:
  Sudoku_Back();
};

}  // namespace tapgrid::sudoku
