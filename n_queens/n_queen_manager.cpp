// The N-queens play controller.
#include "n_queens/n_queen_manager.h"

#include "framework/manager_lookup.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/scenes.h"
#include "platform/game_context.h"

namespace tapgrid::n_queens {

void N_Queen_Manager::start() {
  if (messageView != nullptr) messageView->setActive(false);
  nQueenProgress = gameObject().getComponent<N_Queen_Progress>();
  setMyLevel();
  boardSize = getBoardSize();
  if (N_Queen_MainGrid* grid = board()) {
    grid->setGameManager(&gameObject());
    grid->createNqueenGrid(boardSize);
  }
  if (N_Queen_Game_Info* panel = info()) {
    panel->updateGameLevel(myLevel + 1);
    panel->updateMaxQueens(boardSize);
  }
  showMoves();
  showPlacedQueens();
  gameObject().startRoutine(createSolutionGrid());
}

Routine N_Queen_Manager::createSolutionGrid() {
  N_Queen_Utility utility;
  solution = utility.getNQueenSolution(boardSize);
  if (N_Queen_Solution_Grid* hint = hintBoard()) hint->createNqueenGrid(boardSize, solution);
  if (nQueenSolutionGrid != nullptr) nQueenSolutionGrid->setActive(false);
  co_return;
}

void N_Queen_Manager::gridElementCLicked(const MyPosTuple& tuple) {
  N_Queen_MainGrid* grid = board();
  if (grid == nullptr || !grid->board().contains(tuple)) return;
  if (grid->cellState(tuple).myVal != N_Queen_Constants::emptyGridValue) return;
  totalMoves += 1;
  showMoves();
  stackList.addNewElement(tuple);
  showPlacedQueens();
  grid->updateAllGridElementsForSelectedElement(
      tuple, getBoardSize(), N_Queen_Constants::filledGridValue, N_Queen_Constants::queenGridValue);
  const auto placed = static_cast<std::int32_t>(stackList.getTotalElements());
  if (placed == boardSize || grid->getRemainingBoxes() == 0) verifySolution();
}

void N_Queen_Manager::ButtonCLicked(NqueenButtonType btnType) {
  switch (btnType) {
    case NqueenButtonType::verify:
      verifySolution();
      return;
    case NqueenButtonType::hint:
      provideHint();
      return;
    case NqueenButtonType::previous:
      loadPreviosLevel();
      return;
    case NqueenButtonType::next:
      loadNextLevel();
      return;
    case NqueenButtonType::reset:
      resetLevel();
      return;
    case NqueenButtonType::undo:
      undoLastAction();
      return;
    case NqueenButtonType::home:
      homeBtnActionAction();
      return;
    case NqueenButtonType::closeHint:
      closeHint();
      return;
  }
}

void N_Queen_Manager::verifySolution() {
  N_Queen_MessageView* view = message();
  if (view == nullptr) return;
  if (static_cast<std::int32_t>(stackList.getTotalElements()) == boardSize) {
    view->setSuccessImage();
  } else {
    view->setFailureImage();
  }
}

void N_Queen_Manager::provideHint() {
  if (nQueenSolutionGrid != nullptr) nQueenSolutionGrid->setActive(true);
  if (N_Queen_Solution_Grid* hint = hintBoard()) hint->setSolutionActive(boardSize, true);
}

void N_Queen_Manager::closeHint() {
  if (nQueenSolutionGrid != nullptr) nQueenSolutionGrid->setActive(false);
}

void N_Queen_Manager::loadNextLevel() {
  changeLevel(nextLevelIndex(myLevel));
}

void N_Queen_Manager::loadPreviosLevel() {
  changeLevel(previousLevelIndex(myLevel));
}

void N_Queen_Manager::resetLevel() {
  totalMoves = 0;
  showMoves();
  if (N_Queen_MainGrid* grid = board()) grid->resetGrid(boardSize);
  stackList.resetStack();
  showPlacedQueens();
  if (messageView != nullptr) messageView->setActive(false);
}

void N_Queen_Manager::undoLastAction() {
  totalMoves += 1;
  showMoves();
  const std::optional<MyPosTuple> top = stackList.getLastElement();
  if (!top) return;
  if (N_Queen_MainGrid* grid = board()) {
    grid->updateAllGridElementsForSelectedElement(
        *top, getBoardSize(), N_Queen_Constants::emptyGridValue, N_Queen_Constants::emptyGridValue);
  }
  stackList.removeLastElement();
  showPlacedQueens();
}

void N_Queen_Manager::homeBtnActionAction() {
  context().loadScene(kLandingScene);
}

void N_Queen_Manager::setMyLevel() {
  myLevel = nQueenProgress != nullptr ? nQueenProgress->getNqueenLevel() : 0;
}

const CellGrid& N_Queen_Manager::getMainGrid() const {
  static const CellGrid noCells;
  const N_Queen_MainGrid* grid = board();
  return grid != nullptr ? grid->getMyGridElementArr() : noCells;
}

N_Queen_MainGrid* N_Queen_Manager::board() const {
  return componentOf<N_Queen_MainGrid>(nQueenMainGrid);
}

N_Queen_Game_Info* N_Queen_Manager::info() const {
  return componentOf<N_Queen_Game_Info>(gameInfoObject);
}

N_Queen_MessageView* N_Queen_Manager::message() const {
  return componentOf<N_Queen_MessageView>(messageView);
}

N_Queen_Solution_Grid* N_Queen_Manager::hintBoard() const {
  return componentOf<N_Queen_Solution_Grid>(nQueenSolutionGrid);
}

void N_Queen_Manager::showMoves() {
  if (N_Queen_Game_Info* panel = info()) panel->updateMoves(totalMoves);
}

void N_Queen_Manager::showPlacedQueens() {
  if (N_Queen_Game_Info* panel = info()) {
    panel->updatePlacedQueens(static_cast<std::int32_t>(stackList.getTotalElements()));
  }
}

void N_Queen_Manager::changeLevel(std::int32_t newLevel) {
  if (nQueenProgress != nullptr) nQueenProgress->saveNqueenLevel(newLevel);
  context().loadScene(kPlayScene);
}

}  // namespace tapgrid::n_queens
