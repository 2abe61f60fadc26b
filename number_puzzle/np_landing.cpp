// The sliding puzzle's landing-screen buttons and the back button.
#include "number_puzzle/np_landing.h"

#include "framework/more_games.h"
#include "framework/saved_games.h"
#include "number_puzzle/scenes.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

void NP_LandingFunctionalities::ButtonCLicked(NP_LandingFunctionalitiesEnum btnType) {
  switch (btnType) {
    case NP_LandingFunctionalitiesEnum::play:
      // Play deals afresh; Continue is the way back to the game in progress.
      SavedGames(context()).drop(kGameId);
      context().loadScene(kPlayScene);
      return;
    case NP_LandingFunctionalitiesEnum::howToPlay:
      context().loadScene(kHowToPlayScene);
      return;
    case NP_LandingFunctionalitiesEnum::moreGames:
      // The more-games screen returns to the screen that opened it.
      MoreGamesStatic::saveMoreGamesSource(context().settings(), kLandingScene);
      context().loadScene(kMoreGamesScene);
      return;
  }
}

NP_HowToPlay_Back::NP_HowToPlay_Back() : SceneButton(kLandingPress, kLandingScene) {}

}  // namespace tapgrid::number_puzzle
