// The tic-tac-toe menu controller.
#include "tic_tac_toe/ttt_select_level_manager.h"

#include "framework/saved_games.h"
#include "framework/wiring.h"
#include "platform/game_context.h"
#include "tic_tac_toe/ttt_progress.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

// Leads the player through three panels and then into the match scene. The panels are gathered
// once at the start, and until that has succeeded every request returns without effect. The
// opponent is stored as soon as it is chosen and the level at the last step, so the choices reach
// the match through the settings store and not through this object.
void TTT_SelectLevelManager::start() {
  if (!partsWired(context(), "TTT_SelectLevelManager",
                  {{"selectLevelParent", selectLevelParent},
                   {"selectOpponentParent", selectOpponentParent},
                   {"selectOptionsParent", selectOptionsParent}})) {
    return;
  }
  panels_.emplace(Panels{*selectLevelParent, *selectOpponentParent, *selectOptionsParent});
  setVisibilityOfChilds(true, false, false);
}

// Sets all three panels on each call, so showing one also closes the others.
void TTT_SelectLevelManager::setVisibilityOfChilds(bool options, bool opponent, bool level) {
  if (!panels_) return;
  panels_->level.setActive(level);
  panels_->opponent.setActive(opponent);
  panels_->options.setActive(options);
}

void TTT_SelectLevelManager::selectOptions(TTT_PlayOptions oppo) {
  if (!panels_) return;
  switch (oppo) {
    case TTT_PlayOptions::play:
      setVisibilityOfChilds(false, true, false);
      return;
    case TTT_PlayOptions::exit:
      context().quit();
      return;
  }
}

void TTT_SelectLevelManager::selectOpponent(TTT_OpponentType oppo) {
  if (!panels_) return;
  switch (oppo) {
    case TTT_OpponentType::computer:
      chooseOpponent(TTT_Progress::kComputerOpponent);
      return;
    case TTT_OpponentType::friend_:
      chooseOpponent(TTT_Progress::kFriendOpponent);
      return;
    case TTT_OpponentType::online:
      return;
  }
}

// Stores before switching panels, so the opponent is already settled when a level can be chosen.
void TTT_SelectLevelManager::chooseOpponent(std::int32_t computerPlayerNum) {
  TTT_Progress::saveComputerPlayerNum(context().settings(), computerPlayerNum);
  setVisibilityOfChilds(false, false, true);
}

void TTT_SelectLevelManager::selectLevel(std::int32_t level) {
  if (!panels_) return;
  // A new match begins here, so the one in progress is no longer there to continue.
  SavedGames(context()).drop(kGameId);
  TTT_Progress::saveLevel(context().settings(), level);
  // Comes last: the match scene takes up a saved match of the stored level, so the old one must be
  // gone and the new level stored before it starts.
  context().loadScene(kMatchScene);
}

}  // namespace tapgrid::tic_tac_toe
