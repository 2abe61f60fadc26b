// The N-queens play controller.
#include "n_queens/n_queen_manager.h"

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "framework/wiring.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/queen_attackers.h"
#include "n_queens/scenes.h"
#include "platform/game_context.h"
#include "platform/visuals.h"

namespace tapgrid::n_queens {

// Runs one play session: taps and buttons change the move history in play_, and the board and
// labels are then brought into line with it. Start has to find its parts first; it then builds the
// board for the stored level, creates the history and restores a game in progress. Placements and
// redos are judged once N queens stand or no free cell is left, while an undo is not. Changing
// level clears the game, stores the new level and loads the play scene again.
BoardCodec<QueenPlacement> queenCodec() {
  return {encodeQueens, [](std::string_view text, std::int32_t level) {
            return decodeQueens(text, boardSizeOf(level));
          }};
}

void N_Queen_Manager::start() {
  findParts();
  if (!parts_) return;
  messageView->setActive(false);
  // The level has to be read before the size, which is level + 4: level 0 gives a 4 by 4 board and
  // is labelled 1.
  setMyLevel();
  boardSize = getBoardSize();
  parts_->board.setGameManager(&gameObject());
  parts_->board.createNqueenGrid(boardSize);
  parts_->info.updateGameLevel(myLevel + 1);
  parts_->info.updateMaxQueens(boardSize);
  play_.emplace(context(), kGameId, queenCodec(), QueenPlacement{}, EmptyUndo::counted);
  // The new board is empty, so restoring from an empty placement marks every saved queen in its
  // placing order.
  if (play_->continueAt(myLevel)) parts_->board.showPlacement({}, play_->current());
  showMoves();
  showPlacedQueens();
  gameObject().startRoutine(createSolutionGrid());
}

// parts_ is filled only when the wiring check passes, so testing it is the one guard other methods
// need before using any part.
void N_Queen_Manager::findParts() {
  auto* board = componentOf<N_Queen_MainGrid>(nQueenMainGrid);
  auto* info = componentOf<N_Queen_Game_Info>(gameInfoObject);
  auto* message = componentOf<N_Queen_MessageView>(messageView);
  auto* hint = componentOf<N_Queen_Solution_Grid>(nQueenSolutionGrid);
  auto* progress = gameObject().getComponent<N_Queen_Progress>();
  if (!partsWired(context(), "N_Queen_Manager",
                  {{"nQueenMainGrid", board},
                   {"gameInfoObject", info},
                   {"messageView", message},
                   {"nQueenSolutionGrid", hint},
                   {"N_Queen_Progress", progress}})) {
    return;
  }
  parts_.emplace(Parts{*board, *info, *message, *hint, *progress});
}

Routine N_Queen_Manager::createSolutionGrid() {
  N_Queen_Utility utility;
  solution = utility.getNQueenSolution(boardSize);
  if (parts_) {
    parts_->hintBoard.createNqueenGrid(boardSize, solution);
    nQueenSolutionGrid->setActive(false);
  }
  // Nothing is awaited, so search and build run in a single step; co_return is what makes this
  // function a coroutine.
  co_return;
}

void N_Queen_Manager::gridElementCLicked(const MyPosTuple& tuple) {
  if (!parts_) return;
  N_Queen_MainGrid& grid = parts_->board;
  if (!grid.board().contains(tuple)) return;
  if (grid.cellState(tuple).myVal != N_Queen_Constants::emptyGridValue) return;
  play_->play(withQueen(play_->current(), tuple));
  showMoves();
  showPlacedQueens();
  grid.updateAllGridElementsForSelectedElement(
      tuple, getBoardSize(), N_Queen_Constants::filledGridValue, N_Queen_Constants::queenGridValue);
  // Judging comes last because it reads the queen count from the history and the free cells from
  // the board, and both must include the new queen.
  judgeWhenDone();
}

void N_Queen_Manager::judgeWhenDone() {
  const auto placed = static_cast<std::int32_t>(placedQueens().size());
  // On a 4 by 4 board, queens at (0, 0), (1, 2) and (3, 1) leave no free cell, so the game is
  // judged a failure with three queens; a fourth standing queen would be a success.
  if (placed == boardSize || parts_->board.getRemainingBoxes() == 0) verifySolution();
}

void N_Queen_Manager::ButtonCLicked(NqueenButtonType btnType) {
  if (!parts_) return;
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
    case NqueenButtonType::redo:
      redoLastAction();
      return;
    case NqueenButtonType::home:
      homeBtnActionAction();
      return;
    case NqueenButtonType::closeHint:
      closeHint();
      return;
  }
}

namespace {

// The outlines last this long: long enough to see, short enough not to linger.
constexpr float kAttackerOutlineSeconds = 0.6f;
// The accent's dark, 3:1 on the attacked cells' rose and far more on the free ones.
constexpr Rgb kAttackerOutline{0x3a, 0x0c, 0x16};

void outlineCells(const CellGrid& grid, const QueenPlacement& cells, std::optional<Rgb> outline) {
  for (const MyPosTuple& cell : cells) {
    const auto row = static_cast<std::size_t>(cell.x());
    const auto column = static_cast<std::size_t>(cell.y());
    // A negative coordinate becomes a huge value in the casts above and fails this range test too.
    // An outline of nullopt removes the one shown.
    if (row >= grid.size() || column >= grid[row].size() || grid[row][column] == nullptr) continue;
    if (auto* slot = grid[row][column]->getComponent<MaterialSlot>()) slot->setOutline(outline);
  }
}

// Takes the outlines off also when the routine is stopped early.
class OutlinesOff {
 public:
  OutlinesOff(const CellGrid& grid, const QueenPlacement& cells) : grid_(grid), cells_(cells) {}
  OutlinesOff(const OutlinesOff&) = delete;
  OutlinesOff& operator=(const OutlinesOff&) = delete;
  ~OutlinesOff() { outlineCells(grid_, cells_, std::nullopt); }

 private:
  const CellGrid& grid_;
  const QueenPlacement& cells_;
};

}  // namespace

void N_Queen_Manager::showAttackersOf(const MyPosTuple& cell) {
  if (!parts_) return;
  QueenPlacement attackers = attackersOf(cell, placedQueens());
  // The list is moved into the routine, which needs its own copy after this call returns.
  if (!attackers.empty()) gameObject().startRoutine(outlineBriefly(std::move(attackers)));
}

Routine N_Queen_Manager::outlineBriefly(QueenPlacement queens) {
  const CellGrid& grid = getMainGrid();
  outlineCells(grid, queens, kAttackerOutline);
  // Refers to queens, which is taken by value and so lives in the coroutine frame across the wait.
  // As a local it is destroyed before that parameter.
  OutlinesOff off(grid, queens);
  co_await wait(kAttackerOutlineSeconds);
}

void N_Queen_Manager::verifySolution() {
  if (!parts_) return;
  if (static_cast<std::int32_t>(placedQueens().size()) == boardSize) {
    parts_->message.setSuccessImage();
    celebrateWin(gameObject());
    play_->finished();
  } else {
    parts_->message.setFailureImage();
  }
}

void N_Queen_Manager::provideHint() {
  if (!parts_) return;
  nQueenSolutionGrid->setActive(true);
  parts_->hintBoard.setSolutionActive(boardSize, true);
}

void N_Queen_Manager::closeHint() {
  if (parts_) nQueenSolutionGrid->setActive(false);
}

void N_Queen_Manager::loadNextLevel() {
  changeLevel(nextLevelIndex(myLevel));
}

void N_Queen_Manager::loadPreviosLevel() {
  changeLevel(previousLevelIndex(myLevel));
}

void N_Queen_Manager::resetLevel() {
  if (!parts_) return;
  // The history is cleared first, since the move and queen labels below are read from it.
  play_->restart({});
  showMoves();
  parts_->board.resetGrid(boardSize);
  showPlacedQueens();
  messageView->setActive(false);
}

void N_Queen_Manager::undoLastAction() {
  if (!parts_) return;
  // Even an undo with nothing to take back counts (EmptyUndo::counted).
  const QueenPlacement shown = play_->current();
  if (play_->undo()) showHistoryBoard(shown);
  showMoves();
}

void N_Queen_Manager::redoLastAction() {
  if (!parts_) return;
  const QueenPlacement shown = play_->current();
  // Leaves before the labels, board and judging are touched, so a refused redo cannot bring up a
  // verdict again.
  if (!play_->redo()) return;
  showMoves();
  showHistoryBoard(shown);
  // A queen put back is judged as it was when first placed.
  judgeWhenDone();
}

void N_Queen_Manager::showHistoryBoard(const QueenPlacement& shown) {
  parts_->board.showPlacement(shown, play_->current());
  showPlacedQueens();
}

void N_Queen_Manager::homeBtnActionAction() {
  context().loadScene(kLandingScene);
}

void N_Queen_Manager::setMyLevel() {
  myLevel = parts_ ? parts_->progress.getNqueenLevel() : 0;
}

const CellGrid& N_Queen_Manager::getMainGrid() const {
  // The function returns a reference, so the empty fallback is static and outlives the call.
  static const CellGrid noCells;
  return parts_ ? parts_->board.getMyGridElementArr() : noCells;
}

const QueenPlacement& N_Queen_Manager::placedQueens() const {
  static const QueenPlacement none;
  return play_ ? play_->current() : none;
}

void N_Queen_Manager::showMoves() {
  if (parts_) parts_->info.updateMoves(getTotalMoves());
}

void N_Queen_Manager::showPlacedQueens() {
  if (parts_) parts_->info.updatePlacedQueens(static_cast<std::int32_t>(placedQueens().size()));
}

void N_Queen_Manager::changeLevel(std::int32_t newLevel) {
  if (!parts_) return;
  play_->restart({});
  // Saved before the scene loads, because start in the new scene reads the stored level to size
  // its board.
  parts_->progress.saveNqueenLevel(newLevel);
  context().loadScene(kPlayScene);
}

}  // namespace tapgrid::n_queens
