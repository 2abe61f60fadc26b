// The sliding-puzzle play controller.
#include "number_puzzle/np_manager.h"

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "number_puzzle/np_progress.h"
#include "number_puzzle/scenes.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

void NP_Manager::start() {
  boardSize = NP_Progress::getBoardSize(context().settings());
  mainGridComponent = componentOf<NP_MainGrid>(np_MainGrid);
  if (mainGridComponent != nullptr) {
    mainGridComponent->setGameManager(&gameObject());
    mainGridComponent->createNpGrid(boardSize);
  }
  resetLevel();
}

void NP_Manager::gridElementCLicked(const MyPosTuple& myPos) {
  if (mainGridComponent == nullptr) return;
  if (!mainGridComponent->isValidMove(myPos, boardSize)) return;
  totalMoves += 1;
  if (NP_GameInfo* info = infoPanel()) info->setMoves(totalMoves);
  if (mainGridComponent->verifySolution(boardSize)) {
    if (NP_MessageView* view = message()) view->setSuccessImage();
    celebrateWin(gameObject());
  }
}

void NP_Manager::ButtonCLicked(NP_GameGunctionalities btnType) {
  switch (btnType) {
    case NP_GameGunctionalities::Home:
      loadHome();
      return;
    case NP_GameGunctionalities::Next:
      loadNextLevel();
      return;
    case NP_GameGunctionalities::Previos:
      loadPreviousLevel();
      return;
    case NP_GameGunctionalities::Verify:
      verify();
      return;
    case NP_GameGunctionalities::Reset:
      resetLevel();
      return;
  }
}

void NP_Manager::resetLevel() {
  if (mainGridComponent != nullptr) mainGridComponent->fillValue(boardSize);
  if (resultView != nullptr) resultView->setActive(false);
  if (NP_GameInfo* info = infoPanel()) {
    info->setLevel(NP_Progress::getLevel(context().settings()));
    info->setMoves(totalMoves);
  }
}

void NP_Manager::verify() {
  NP_MessageView* view = message();
  if (view == nullptr) return;
  const bool solved = mainGridComponent != nullptr && mainGridComponent->verifySolution(boardSize);
  if (solved) {
    view->setSuccessImage();
  } else {
    view->setFailureImage();
  }
}

void NP_Manager::loadNextLevel() {
  changeLevel(NP_Progress::nextLevelToStore(context().settings()));
}

void NP_Manager::loadPreviousLevel() {
  changeLevel(NP_Progress::previousLevelToStore(context().settings()));
}

void NP_Manager::loadHome() {
  context().loadScene(kLandingScene);
}

NP_GameInfo* NP_Manager::infoPanel() const {
  return componentOf<NP_GameInfo>(gameInfo);
}

NP_MessageView* NP_Manager::message() const {
  return componentOf<NP_MessageView>(resultView);
}

void NP_Manager::changeLevel(std::int32_t stored) {
  NP_Progress::saveLevel(context().settings(), stored);
  context().loadScene(kPlayScene);
}

}  // namespace tapgrid::number_puzzle
