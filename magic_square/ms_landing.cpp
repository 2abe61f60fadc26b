// The landing screen.
#include "magic_square/ms_landing.h"

#include "framework/info_panel.h"
#include "framework/saved_games.h"
#include "magic_square/scenes.h"
#include "platform/color_text.h"
#include "platform/game_context.h"

namespace tapgrid::magic_square {

// Runs the landing screen: a button press reaches ButtonCLicked through withController, and its
// type selects between starting play, quitting and the how-to-play scene. The title works apart
// from this and fills its own label when it starts.
void MS_Landing::ButtonCLicked(MS_LandingBtn btnType) {
  switch (btnType) {
    case MS_LandingBtn::play:
      playBtn();
      return;
    case MS_LandingBtn::exit:
      exitBtn();
      return;
    case MS_LandingBtn::howToPlay:
      context().loadScene(kHowToPlayScene);
      return;
  }
}

void MS_Landing::playBtn() {
  // Play starts afresh; Continue is the way back to the game in progress.
  SavedGames(context()).drop(kGameId);
  // Comes after the drop, so the saved game is already gone when the play scene is asked for.
  context().loadScene(kPlayScene);
}

void MS_Landing::exitBtn() {
  context().quit();
}

void MS_Landing_Button::pressAction() {
  withController([this](MS_Landing& landing) { landing.ButtonCLicked(btnType); });
}

void MS_Title::start() {
  setLabelText(&gameObject(), createColorfulString("  MAGIC", "black") + "\n" +
                                  createColorfulString("SQUARE", "red"));
}

std::string MS_Title::createColorfulString(const std::string& text, const std::string& color) {
  return colorTagged(text, color);
}

}  // namespace tapgrid::magic_square
