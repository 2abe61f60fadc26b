// The tic-tac-toe menu controller.
#include "tic_tac_toe/ttt_select_level_manager.h"

#include "framework/saved_games.h"
#include "platform/game_context.h"
#include "tic_tac_toe/ttt_progress.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

void showIf(GameObject* panel, bool shown) {
  if (panel != nullptr) panel->setActive(shown);
}

}  // namespace

void TTT_SelectLevelManager::start() {
  setVisibilityOfChilds(true, false, false);
}

void TTT_SelectLevelManager::setVisibilityOfChilds(bool options, bool opponent, bool level) {
  showIf(selectLevelParent, level);
  showIf(selectOpponentParent, opponent);
  showIf(selectOptionsParent, options);
}

void TTT_SelectLevelManager::selectOptions(TTT_PlayOptions oppo) {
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

void TTT_SelectLevelManager::chooseOpponent(std::int32_t computerPlayerNum) {
  TTT_Progress::saveComputerPlayerNum(context().settings(), computerPlayerNum);
  setVisibilityOfChilds(false, false, true);
}

void TTT_SelectLevelManager::selectLevel(std::int32_t level) {
  // A new match begins here, so the one in progress is no longer there to continue.
  SavedGames(context()).drop(kGameId);
  TTT_Progress::saveLevel(context().settings(), level);
  context().loadScene(kMatchScene);
}

}  // namespace tapgrid::tic_tac_toe
