// The Sudoku play controller.
#include "sudoku/sudoku_manager.h"

#include "framework/manager_lookup.h"
#include "platform/game_context.h"
#include "sudoku/engine_codec_log.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

void SudokuManager::start() {
  sudokuProgress = gameObject().getComponent<SudokuProgress>();
  if (sudokuProgress == nullptr) return;
  const std::int32_t level = sudokuProgress->getSudokuLevel();
  if (Sudoku_GameInfo* info = infoPanel()) {
    info->updateGameLevel(sudokuProgress->getSudokuDisplayLevel());
  }
  sudokuProgress->loadData();
  levelOriginalProblem = sudokuProgress->getProblemStatementsForLevel(level);
  levelSolution = sudokuProgress->getAnswerForLevel(level);
  resetLevel();
}

void SudokuManager::openOptionPanel(const MyPosTuple& tuple) {
  tupleOpenedOptionPanel = tuple;
  if (optionPlane != nullptr) optionPlane->setActive(true);
  markCell(tuple);
}

void SudokuManager::userSelectedNumber(std::int32_t value) {
  if (!tupleOpenedOptionPanel) {
    closeOptionPlane();  // no cell was ever chosen: nothing to enter into
    return;
  }
  totalMoves += 1;
  if (Sudoku_GameInfo* info = infoPanel()) info->updateMoves(totalMoves);
  stackList.addNewElement(*tupleOpenedOptionPanel);
  if (MainGrid* grid = board()) grid->updateSpecificGridElement(*tupleOpenedOptionPanel, value);
  closeOptionPlane();
}

void SudokuManager::closeOptionPlane() {
  if (optionPlane != nullptr) optionPlane->setActive(false);
  if (selectionMark != nullptr) selectionMark->setActive(false);
}

void SudokuManager::ButtonCLicked(ButtonType btnType) {
  switch (btnType) {
    case ButtonType::verify:
      verifySudoku();
      return;
    case ButtonType::hint:
      provideHint();
      return;
    case ButtonType::previous:
      loadPreviosLevel();
      return;
    case ButtonType::next:
      loadNextLevel();
      return;
    case ButtonType::home:
      homeBtnActionAction();
      return;
    case ButtonType::reset:
      resetLevel();
      return;
  }
}

void SudokuManager::verifySudoku() {
  MessageView* view = message();
  if (view == nullptr) return;
  if (matchesAnswer(getGridCurrentValues(), levelSolution)) {
    view->setSuccessImage();
  } else {
    view->setFailureImage();
  }
}

void SudokuManager::provideHint() {
  closeOptionPlane();
  const std::optional<Hint> hint =
      nextHint(getGridCurrentValues(), levelSolution, engineCodecLog(context()));
  if (!hint) return;
  if (MainGrid* grid = board()) grid->updateSpecificGridElementForHint(hint->cell, hint->value);
}

void SudokuManager::loadNextLevel() {
  if (sudokuProgress == nullptr) return;
  changeLevel(nextLevelIndex(sudokuProgress->getSudokuLevel(), sudokuProgress->getTotalLevels()));
}

void SudokuManager::loadPreviosLevel() {
  if (sudokuProgress == nullptr) return;
  changeLevel(
      previousLevelIndex(sudokuProgress->getSudokuLevel(), sudokuProgress->getTotalLevels()));
}

void SudokuManager::homeBtnActionAction() {
  context().loadScene(kLandingScene);
}

void SudokuManager::resetLevel() {
  if (MainGrid* grid = board()) grid->setGridValues(levelOriginalProblem);
  if (messageView != nullptr) messageView->setActive(false);
  closeOptionPlane();
  totalMoves = 0;
  if (Sudoku_GameInfo* info = infoPanel()) info->updateMoves(totalMoves);
}

Grid SudokuManager::getGridCurrentValues() const {
  const MainGrid* grid = board();
  return grid != nullptr ? grid->getGrid() : Grid{};
}

MainGrid* SudokuManager::board() const {
  return componentOf<MainGrid>(gridObj);
}

Sudoku_GameInfo* SudokuManager::infoPanel() const {
  return componentOf<Sudoku_GameInfo>(gameInfo);
}

MessageView* SudokuManager::message() const {
  return componentOf<MessageView>(messageView);
}

void SudokuManager::changeLevel(std::int32_t newLevel) {
  sudokuProgress->saveSudokuLevel(newLevel);
  context().loadScene(kPlayScene);
}

void SudokuManager::markCell(const MyPosTuple& tuple) {
  const MainGrid* grid = board();
  GameObject* cell = grid != nullptr ? grid->cellObject(tuple) : nullptr;
  if (selectionMark == nullptr || cell == nullptr) return;
  const Vec3 centre = cell->worldPosition();
  // Over the cell's fill, under its digit.
  selectionMark->setWorldPosition({centre.x, centre.y, centre.z - 0.01f});
  selectionMark->setActive(true);
}

}  // namespace tapgrid::sudoku
