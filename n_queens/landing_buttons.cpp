// The N-queens landing-screen buttons and the back button.
#include "n_queens/landing_buttons.h"

#include "framework/constants.h"
#include "framework/info_panel.h"
#include "framework/saved_games.h"
#include "n_queens/scenes.h"
#include "platform/game_context.h"
#include "platform/settings_store.h"

namespace tapgrid::n_queens {

namespace {

const char* captionOf(NQueen_HomeScreenOptionEnum option) {
  switch (option) {
    case NQueen_HomeScreenOptionEnum::Play:
      return "P L A Y";
    case NQueen_HomeScreenOptionEnum::Exit:
      return "E X I T";
    case NQueen_HomeScreenOptionEnum::HowToPlay:
      return "HOW TO PLAY";
    case NQueen_HomeScreenOptionEnum::MoreGames:
      return "MORE GAMES";
  }
  return nullptr;
}

}  // namespace

void PlayN_Queen::start() {
  if (btnText == nullptr) btnText = &gameObject();
  if (const char* caption = captionOf(btn)) setLabelText(btnText, caption);
}

void PlayN_Queen::btnFunctinality() {
  switch (btn) {
    case NQueen_HomeScreenOptionEnum::Play:
      // Play starts afresh; Continue is the way back to the game in progress.
      SavedGames(context()).drop(kGameId);
      context().loadScene(kPlayScene);
      return;
    case NQueen_HomeScreenOptionEnum::Exit:
      context().quit();
      return;
    case NQueen_HomeScreenOptionEnum::HowToPlay:
      context().loadScene(kHowToPlayScene);
      return;
    case NQueen_HomeScreenOptionEnum::MoreGames:
      context().settings().setText(kMoreGamesSourceKey, kLandingScene);
      // Until the more-games screen is part of the program, the way there stays closed.
      if (context().hasScene(kMoreGamesScene)) context().loadScene(kMoreGamesScene);
      return;
  }
}

N_Queen_Back::N_Queen_Back() : SceneButton(kLandingPress, kLandingScene) {}

}  // namespace tapgrid::n_queens
