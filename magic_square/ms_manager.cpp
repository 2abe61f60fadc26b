// The magic-square play controller.
#include "magic_square/ms_manager.h"

#include "framework/manager_lookup.h"
#include "magic_square/ms_grid_element.h"
#include "magic_square/ms_keyboard.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_panels.h"
#include "magic_square/ms_progress.h"
#include "magic_square/ms_rules.h"
#include "magic_square/ms_solution.h"
#include "magic_square/scenes.h"
#include "platform/game_context.h"

namespace tapgrid::magic_square {

namespace {

constexpr float kSolutionWait = 0.01f;
constexpr float kMessageSeconds = 2.0f;

}  // namespace

void MS_Manager::start() {
  const std::int32_t level = MS_Progress::getLevel(context().settings());
  boardSize = level + 3;
  mainGridComponent = componentOf<MS_MainGrid>(mainGrid);
  if (mainGridComponent != nullptr) {
    mainGridComponent->setGameManager(&gameObject());
    mainGridComponent->createMsGrid(boardSize);
  }
  if (MS_GameInfo* info = infoPanel()) info->updateGameLevel(level + 1);
  gameObject().startRoutine(calculateSolution());
  initialSetUp();
}

Routine MS_Manager::calculateSolution() {
  sumOfMagicSquare = MS_Solution::calculateSumOfSquare(boardSize);
  if (MS_GameInfo* info = infoPanel()) info->updateTargetSum(sumOfMagicSquare);
  co_await wait(kSolutionWait);
  solutionMatrix = MS_Solution::getSolutionMatrix(boardSize);
}

void MS_Manager::initialSetUp() {
  if (resultView != nullptr) resultView->setActive(false);
  if (errorView != nullptr) errorView->setActive(false);
  totalMoves = 0;
  if (MS_GameInfo* info = infoPanel()) info->updateMoves(totalMoves);
  closeKeyboard();
  if (MS_Keyboard* keys = keyboard()) keys->setManager(this);
  hintCount = 0;
}

void MS_Manager::gridElementCLicked(const MyPosTuple& myPos, std::int32_t /*value*/) {
  // The board holds the used numbers, so a tap takes nothing out of them. A cell that
  // received a hint while its press ran stays the hint's.
  const MS_GridElement* cell = board() != nullptr ? board()->cellAt(myPos) : nullptr;
  if (cell == nullptr || !cell->getIsTouchable()) return;
  if (keyboardPlane != nullptr) keyboardPlane->setActive(true);
  tupleOpenedOptionPanel = myPos;
  markCell(myPos);
}

void MS_Manager::numberSelectedFromKeyboard(const std::string& keyboardVal) {
  closeKeyboard();
  MS_MainGrid* grid = board();
  if (!tupleOpenedOptionPanel || grid == nullptr) return;
  const MyPosTuple cell = *tupleOpenedOptionPanel;
  const EntryCheck check = checkEntry(grid->getGrid(), cell, keyboardVal);
  switch (check.verdict) {
    case EntryVerdict::clear:
      grid->updateSpecificGridElement(cell, check.value);
      break;
    case EntryVerdict::outOfRange:
      showError(rangeMessage(boardSize));
      return;
    case EntryVerdict::alreadyUsed:
      showError(kAlreadyUsedMessage);
      return;
    case EntryVerdict::accept:
      grid->updateSpecificGridElement(cell, check.value);
      if (isBoardFull(grid->getGrid())) verifyMS();
      break;
  }
  countMove();
}

void MS_Manager::ButtonCLicked(MS_ButtonFunctionalties btnType) {
  switch (btnType) {
    case MS_ButtonFunctionalties::verify:
      verifyMS();
      return;
    case MS_ButtonFunctionalties::hint:
      provideHint();
      return;
    case MS_ButtonFunctionalties::previous:
      loadPreviosLevel();
      return;
    case MS_ButtonFunctionalties::next:
      loadNextLevel();
      return;
    case MS_ButtonFunctionalties::home:
      homeBtnActionAction();
      return;
    case MS_ButtonFunctionalties::reset:
      resetLevel();
      return;
  }
}

std::set<std::int32_t> MS_Manager::numbersUsed() const {
  return board() != nullptr ? numbersOnBoard(board()->getGrid()) : std::set<std::int32_t>{};
}

void MS_Manager::verifyMS() {
  auto* view = componentOf<MS_ResultView>(resultView);
  if (view == nullptr || board() == nullptr) return;
  // The result, the messages and the keyboard share one place below the buttons: the
  // newest of them shows, so a result is never hidden under the keyboard.
  closeKeyboard();
  if (errorView != nullptr) errorView->setActive(false);
  if (board()->verifyMagicSquareGrid(boardSize, sumOfMagicSquare)) {
    view->setSuccessImage();
  } else {
    view->setFailureImage();
  }
}

void MS_Manager::provideHint() {
  closeKeyboard();
  if (hintCount >= hintsAllowed(boardSize)) {
    showError(kNoMoreHintsMessage);
    return;
  }
  MS_MainGrid* grid = board();
  if (grid == nullptr) return;
  // Only cells whose solution number is still free: a hint never makes a copy.
  const std::optional<MyPosTuple> cell = grid->findHintCell(solutionMatrix);
  if (!cell) return;
  hintCount += 1;
  const std::int32_t value =
      solutionMatrix[static_cast<std::size_t>(cell->x())][static_cast<std::size_t>(cell->y())];
  grid->updateSpecificGridElementForHint(*cell, value);
}

void MS_Manager::loadNextLevel() {
  SettingsStore& settings = context().settings();
  MS_Progress::saveLevel(settings, MS_Progress::levelAfter(MS_Progress::getLevel(settings)));
  context().loadScene(kPlayScene);
}

void MS_Manager::loadPreviosLevel() {
  SettingsStore& settings = context().settings();
  MS_Progress::saveLevel(settings, MS_Progress::levelBefore(MS_Progress::getLevel(settings)));
  context().loadScene(kPlayScene);
}

void MS_Manager::homeBtnActionAction() {
  context().loadScene(kLandingScene);
}

void MS_Manager::resetLevel() {
  initialSetUp();
  if (MS_MainGrid* grid = board()) grid->resetGrid(boardSize);
}

void MS_Manager::showError(std::string errorMsg) {
  if (errorView == nullptr) return;
  if (auto* view = errorView->getComponent<MS_Error>()) view->setErrorMessage(std::move(errorMsg));
  errorView->setActive(true);
  // A new message replaces the one showing and gets its own full time.
  gameObject().startRoutine(hideErrorLater(++messagesShown));
}

Routine MS_Manager::hideErrorLater(std::uint64_t message) {
  co_await wait(kMessageSeconds);
  if (message == messagesShown && errorView != nullptr) errorView->setActive(false);
}

void MS_Manager::closeKeyboard() {
  if (keyboardPlane != nullptr) keyboardPlane->setActive(false);
  if (selectionMark != nullptr) selectionMark->setActive(false);
}

void MS_Manager::countMove() {
  totalMoves += 1;
  if (MS_GameInfo* info = infoPanel()) info->updateMoves(totalMoves);
}

MS_GameInfo* MS_Manager::infoPanel() const {
  return componentOf<MS_GameInfo>(gameInfo);
}

MS_Keyboard* MS_Manager::keyboard() const {
  return componentOf<MS_Keyboard>(keyboardPlane);
}

void MS_Manager::markCell(const MyPosTuple& tuple) {
  const MS_GridElement* cell = board() != nullptr ? board()->cellAt(tuple) : nullptr;
  if (selectionMark == nullptr || cell == nullptr) return;
  const GameObject& object = cell->gameObject();
  const Vec3 centre = object.worldPosition();
  const Vec3 size = object.worldScale();
  // Over the cell's fill, under its number.
  selectionMark->setWorldPosition({centre.x, centre.y, centre.z - 0.01f});
  selectionMark->setLocalScale({size.x, size.y, 1.0f});
  selectionMark->setActive(true);
}

}  // namespace tapgrid::magic_square
