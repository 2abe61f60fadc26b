// The N-queens landing-screen buttons and the back button of the how-to-play screen.
#pragma once

#include "framework/press_animation.h"
#include "framework/scene_button.h"
#include "platform/game_object.h"

namespace tapgrid::n_queens {

enum class NQueen_HomeScreenOptionEnum { Play = 0, Exit = 1, HowToPlay = 2, MoreGames = 3 };

inline constexpr PressStyle kLandingPress{-0.07f, 0.1f, 0.1f};

class PlayN_Queen : public Tappable {
 public:
  explicit PlayN_Queen(NQueen_HomeScreenOptionEnum option) : Tappable(kLandingPress), btn(option) {}

  // Writes the button's own caption, whatever the scene gave it.
  void start() override;
  void btnFunctinality();

  NQueen_HomeScreenOptionEnum btn;
  GameObject* btnText = nullptr;  // the caption's label; the button itself when unset

 private:
  void pressAction() override { btnFunctinality(); }
};

class N_Queen_Back : public SceneButton {
 public:
  N_Queen_Back();
};

}  // namespace tapgrid::n_queens
