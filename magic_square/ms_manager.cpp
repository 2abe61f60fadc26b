// The magic-square play controller.
#include "magic_square/ms_manager.h"

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "framework/wiring.h"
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

BoardCodec<MagicBoard> magicBoardCodec() {
  return {encodeMagicBoard, [](std::string_view text, std::int32_t level) {
            const int order = MS_Progress::policy().read(level) + 3;
            return decodeMagicBoard(text, MS_Solution::getSolutionMatrix(order));
          }};
}

void MS_Manager::start() {
  findParts();
  if (!parts_) return;
  level = MS_Progress::getLevel(context().settings());
  boardSize = level + 3;
  parts_->mainGridComponent.setGameManager(&gameObject());
  parts_->mainGridComponent.createMsGrid(boardSize);
  parts_->info.updateGameLevel(level + 1);
  play_.emplace(context(), kGameId, magicBoardCodec(), emptyBoard(boardSize));
  if (play_->continueAt(level)) parts_->mainGridComponent.showBoard(play_->current());
  gameObject().startRoutine(calculateSolution());
  initialSetUp();
}

void MS_Manager::findParts() {
  auto* grid = componentOf<MS_MainGrid>(mainGrid);
  auto* result = componentOf<MS_ResultView>(resultView);
  auto* error = componentOf<MS_Error>(errorView);
  auto* info = componentOf<MS_GameInfo>(gameInfo);
  auto* keys = componentOf<MS_Keyboard>(keyboardPlane);
  if (!partsWired(context(), "MS_Manager",
                  {{"mainGrid", grid},
                   {"resultView", result},
                   {"errorView", error},
                   {"gameInfo", info},
                   {"keyboardPlane", keys},
                   {"selectionMark", selectionMark}})) {
    return;
  }
  parts_.emplace(Parts{*grid, *result, *error, *info, *keys, *selectionMark});
}

Routine MS_Manager::calculateSolution() {
  sumOfMagicSquare = MS_Solution::calculateSumOfSquare(boardSize);
  parts_->info.updateTargetSum(sumOfMagicSquare);
  co_await wait(kSolutionWait);
  solutionMatrix = MS_Solution::getSolutionMatrix(boardSize);
}

void MS_Manager::initialSetUp() {
  resultView->setActive(false);
  errorView->setActive(false);
  parts_->info.updateMoves(getTotalMoves());
  closeKeyboard();
  parts_->keyboard.setManager(this);
}

void MS_Manager::gridElementCLicked(const MyPosTuple& myPos, std::int32_t /*value*/) {
  if (!parts_) return;
  // The board holds the used numbers, so a tap takes nothing out of them. A cell that
  // received a hint while its press ran stays the hint's.
  const MagicBoard& shown = parts_->mainGridComponent.board();
  if (!onBoard(shown, myPos) || isHinted(shown, myPos)) return;
  keyboardPlane->setActive(true);
  tupleOpenedOptionPanel = myPos;
  markCell(myPos);
}

void MS_Manager::numberSelectedFromKeyboard(const std::string& keyboardVal) {
  if (!parts_) return;
  closeKeyboard();
  const MagicBoard& shown = parts_->mainGridComponent.board();
  if (!tupleOpenedOptionPanel || isHinted(shown, *tupleOpenedOptionPanel)) return;
  const MyPosTuple cell = *tupleOpenedOptionPanel;
  const EntryCheck check = checkEntry(shown.numbers, cell, keyboardVal);
  switch (check.verdict) {
    case EntryVerdict::outOfRange:
      showError(rangeMessage(boardSize));
      return;
    case EntryVerdict::alreadyUsed:
      showError(kAlreadyUsedMessage);
      return;
    case EntryVerdict::clear:
    case EntryVerdict::accept:
      break;
  }
  // Confirming a number, or nothing, is the move; typing it was not.
  play_->play(withNumber(shown, cell, check.value));
  showPlayedBoard();
  if (check.verdict == EntryVerdict::accept) judgeWhenFull();
}

void MS_Manager::ButtonCLicked(MS_ButtonFunctionalties btnType) {
  if (!parts_) return;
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
    case MS_ButtonFunctionalties::undo:
      undoLastEntry();
      return;
    case MS_ButtonFunctionalties::redo:
      redoLastEntry();
      return;
  }
}

void MS_Manager::undoLastEntry() {
  if (!parts_) return;
  closeKeyboard();
  // An undo leaves the result picture: the result stays until the next set-up.
  if (play_->undo()) showPlayedBoard();
}

void MS_Manager::redoLastEntry() {
  if (!parts_) return;
  closeKeyboard();
  if (!play_->redo()) return;
  showPlayedBoard();
  // A number put back is judged as it was when first confirmed.
  judgeWhenFull();
}

int MS_Manager::getHintCount() const {
  return parts_ ? hintsGiven(parts_->mainGridComponent.board()) : 0;
}

std::set<std::int32_t> MS_Manager::numbersUsed() const {
  return parts_ ? numbersOnBoard(parts_->mainGridComponent.getGrid()) : std::set<std::int32_t>{};
}

void MS_Manager::showPlayedBoard() {
  parts_->mainGridComponent.showBoard(play_->current());
  parts_->info.updateMoves(getTotalMoves());
}

void MS_Manager::judgeWhenFull() {
  if (isBoardFull(parts_->mainGridComponent.getGrid())) verifyMS();
}

void MS_Manager::verifyMS() {
  if (!parts_) return;
  // The result, the messages and the keyboard share one place below the buttons: the
  // newest of them shows, so a result is never hidden under the keyboard.
  closeKeyboard();
  errorView->setActive(false);
  if (parts_->mainGridComponent.verifyMagicSquareGrid(boardSize, sumOfMagicSquare)) {
    parts_->result.setSuccessImage();
    celebrateWin(gameObject());
    // A magic board is no game to continue.
    play_->finished();
  } else {
    parts_->result.setFailureImage();
  }
}

void MS_Manager::provideHint() {
  closeKeyboard();
  if (getHintCount() >= hintsAllowed(boardSize)) {
    showError(kNoMoreHintsMessage);
    return;
  }
  // Only cells whose solution number is still free: a hint never makes a copy.
  const std::optional<MyPosTuple> cell = parts_->mainGridComponent.findHintCell(solutionMatrix);
  if (!cell) return;
  const std::int32_t value =
      solutionMatrix[static_cast<std::size_t>(cell->x())][static_cast<std::size_t>(cell->y())];
  // No move: the hint reaches every board, so undoing the entries around it keeps it.
  play_->applyToAll([&](MagicBoard& board) { board = withHint(std::move(board), *cell, value); });
  parts_->mainGridComponent.updateSpecificGridElementForHint(*cell, value);
}

void MS_Manager::loadNextLevel() {
  play_->restart(emptyBoard(boardSize));
  MS_Progress::storeNext(context().settings());
  context().loadScene(kPlayScene);
}

void MS_Manager::loadPreviosLevel() {
  play_->restart(emptyBoard(boardSize));
  MS_Progress::storePrevious(context().settings());
  context().loadScene(kPlayScene);
}

void MS_Manager::homeBtnActionAction() {
  context().loadScene(kLandingScene);
}

void MS_Manager::resetLevel() {
  play_->restart(emptyBoard(boardSize));
  parts_->mainGridComponent.resetGrid(boardSize);
  initialSetUp();
}

void MS_Manager::showError(std::string errorMsg) {
  parts_->error.setErrorMessage(std::move(errorMsg));
  errorView->setActive(true);
  // A new message replaces the one showing and gets its own full time.
  gameObject().startRoutine(hideErrorLater(++messagesShown));
}

Routine MS_Manager::hideErrorLater(std::uint64_t message) {
  co_await wait(kMessageSeconds);
  if (message == messagesShown) errorView->setActive(false);
}

void MS_Manager::closeKeyboard() {
  keyboardPlane->setActive(false);
  parts_->selection.setActive(false);
  parts_->mainGridComponent.setPreviewCell(std::nullopt);
}

void MS_Manager::markCell(const MyPosTuple& tuple) {
  const MS_GridElement* cell = parts_->mainGridComponent.cellAt(tuple);
  if (cell == nullptr) return;
  const GameObject& object = cell->gameObject();
  const Vec3 centre = object.worldPosition();
  const Vec3 size = object.worldScale();
  // Over the cell's fill, under its number.
  GameObject& mark = parts_->selection;
  mark.setWorldPosition({centre.x, centre.y, centre.z - 0.01f});
  mark.setLocalScale({size.x, size.y, 1.0f});
  mark.setActive(true);
  parts_->mainGridComponent.setPreviewCell(tuple);
}

}  // namespace tapgrid::magic_square
