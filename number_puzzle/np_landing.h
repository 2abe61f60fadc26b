// The sliding puzzle's landing-screen buttons and the how-to-play back button.
#pragma once

#include "framework/press_animation.h"
#include "framework/scene_button.h"

namespace tapgrid::number_puzzle {

// Buttons that lead between the landing screen and other scenes: a press runs the choice stored at
// construction through `ButtonCLicked`, which does any change to saved state before it loads the
// scene, while the back button has its target fixed by its constructor.
enum class NP_LandingFunctionalitiesEnum { play = 0, howToPlay = 1, moreGames = 2 };

inline constexpr PressStyle kLandingPress{-0.07f, 0.1f, 0.1f};

class NP_LandingFunctionalities final : public Tappable {
 public:
  explicit NP_LandingFunctionalities(NP_LandingFunctionalitiesEnum type)
      : Tappable(kLandingPress), btnFunctionality(type) {}

  void ButtonCLicked(NP_LandingFunctionalitiesEnum btnType);

  NP_LandingFunctionalitiesEnum btnFunctionality;

 private:
  void pressAction() override { ButtonCLicked(btnFunctionality); }
};

class NP_HowToPlay_Back final : public SceneButton {
 public:
  NP_HowToPlay_Back();
};

}  // namespace tapgrid::number_puzzle
