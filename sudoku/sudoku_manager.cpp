// The Sudoku play controller.
#include "sudoku/sudoku_manager.h"

#include <array>

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "framework/wiring.h"
#include "platform/game_context.h"
#include "sudoku/engine_codec_log.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

namespace {

// The level's problem and answer as grids, the same ten puzzles every time: made once, so a
// scene start does not fill a bank only to read a saved game.
struct LevelGrids {
  Grid problem;
  Grid answer;
};
const LevelGrids& levelGrids(std::int32_t level) {
  static const std::array<LevelGrids, SudokuData::kLevelCount> grids = [] {
    SudokuData bank;
    bank.loadData();
    std::array<LevelGrids, SudokuData::kLevelCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      const auto index = static_cast<std::int32_t>(i);
      // Called without a log, so building the ten levels writes no diagnostics.
      all[i] = {SudokuConstants::getGridFromString(bank.getProblem(index)),
                SudokuConstants::getGridFromString(bank.getAnswer(index))};
    }
    return all;
  }();
  // The bank's clamp, as in play.
  return grids[static_cast<std::size_t>(SudokuConstants::verifyIndexForArray(level, grids))];
}

}  // namespace

// Encoding needs only the board. Decoding also needs the level, because the text is checked
// against that level's givens and answer, and one that does not fit gives nullopt.
BoardCodec<SudokuBoard> sudokuCodec() {
  return {encodeSudokuBoard, [](std::string_view text, std::int32_t level) {
            const LevelGrids& grids = levelGrids(level);
            return decodeSudokuBoard(text, grids.problem, grids.answer);
          }};
}

void SudokuManager::start() {
  findParts();
  // Without its parts the controller stays idle: the button and picker handlers test parts_ first
  // and return.
  if (!parts_) return;
  SudokuProgress& progress = parts_->progress;
  const std::int32_t level = progress.getSudokuLevel();
  parts_->info.updateGameLevel(progress.getSudokuDisplayLevel());
  // Comes before the problem and answer are asked for, since an unfilled puzzle bank reads as
  // empty texts.
  progress.loadData();
  levelOriginalProblem = progress.getProblemStatementsForLevel(level);
  levelSolution = progress.getAnswerForLevel(level);
  // The fresh board must be in place before play_ is made, because it is handed over as the board
  // the history starts from.
  fillBoard();
  play_.emplace(context(), kGameId, sudokuCodec(), parts_->board.board());
  // A board made by a note has no entry: notes are no moves, undone or redone.
  play_->countStepsWhere([](const SudokuBoard& made) { return made.entered.has_value(); });
  // When there is no game to continue on this level, the fresh fill stays on the screen.
  if (play_->continueAt(level)) parts_->board.show(play_->current());
  // Last, so that the label shows the count of a continued game and not that of the fresh board.
  showMoves();
}

void SudokuManager::findParts() {
  auto* progress = gameObject().getComponent<SudokuProgress>();
  auto* board = componentOf<MainGrid>(gridObj);
  auto* info = componentOf<Sudoku_GameInfo>(gameInfo);
  auto* message = componentOf<MessageView>(messageView);
  if (!partsWired(context(), "SudokuManager",
                  {{"SudokuProgress", progress},
                   {"gridObj", board},
                   {"gameInfo", info},
                   {"messageView", message},
                   {"optionPlane", optionPlane},
                   {"selectionMark", selectionMark}})) {
    return;
  }
  // Parts binds references, so it is made only once all six pointers have passed the check above.
  // This is why the other methods test parts_ alone.
  parts_.emplace(Parts{*progress, *board, *info, *message, *optionPlane, *selectionMark});
}

void SudokuManager::openOptionPanel(const MyPosTuple& tuple) {
  if (!parts_) return;
  // Stays set after the picker closes; it is empty only until the first cell is chosen.
  tupleOpenedOptionPanel = tuple;
  parts_->picker.setActive(true);
  markCell(tuple);
}

void SudokuManager::userSelectedNumber(std::int32_t value) {
  if (!parts_) return;
  if (!tupleOpenedOptionPanel) {
    closeOptionPlane();  // no cell was ever chosen: nothing to enter into
    return;
  }
  const MyPosTuple cell = *tupleOpenedOptionPanel;
  // Notes leave before the move label and the solved check, as they change neither the count nor
  // the digits.
  if (notesMode_) {
    playNote(cell, value);
    closeOptionPlane();
    return;
  }
  // The new board is built from the one shown, recorded, and then shown from the history, so the
  // screen and the history stand on the same board.
  play_->play(withEntry(parts_->board.board(), cell, value));
  showMoves();
  parts_->board.show(play_->current(), cell);
  closeOptionPlane();
  dropWhenSolved();
}

bool SudokuManager::toggleNotes() {
  if (parts_) notesMode_ = !notesMode_;
  return notesMode_;
}

void SudokuManager::playNote(const MyPosTuple& cell, std::int32_t value) {
  const SudokuBoard& shown = parts_->board.board();
  // A value from 1 up flips that candidate; anything lower clears all notes of the cell.
  SudokuBoard next =
      value >= 1 ? withNoteToggled(shown, cell, value) : withNotesCleared(shown, cell);
  // Clearing a cell that has no notes changes nothing, so it adds no board to the history.
  if (next == shown) return;
  play_->play(std::move(next));
  parts_->board.show(play_->current(), cell);
}

void SudokuManager::closeOptionPlane() {
  if (!parts_) return;
  parts_->picker.setActive(false);
  parts_->selection.setActive(false);
  parts_->board.showFocus(std::nullopt);
}

void SudokuManager::ButtonCLicked(ButtonType btnType) {
  if (!parts_) return;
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
  if (!parts_) return;
  // Compares the digits shown with the answer text. Only a match ends the game; after a failure
  // play goes on with the same board and history.
  if (matchesAnswer(getGridCurrentValues(), levelSolution)) {
    parts_->message.setSuccessImage();
    play_->finished();
  } else {
    parts_->message.setFailureImage();
  }
}

void SudokuManager::provideHint() {
  if (!parts_) return;
  // Closed before the search, so the picker goes away even when there is no hint to give.
  closeOptionPlane();
  const std::optional<Hint> hint =
      nextHint(getGridCurrentValues(), levelSolution, engineCodecLog(context()));
  if (!hint) return;
  // Not a move: every board of the history gets it, so undoing entries keeps it.
  play_->applyToAll([&hint](SudokuBoard& board) { board = withHint(std::move(board), *hint); });
  parts_->board.show(play_->current(), hint->cell);
  dropWhenSolved();
}

void SudokuManager::undoLastEntry() {
  if (!parts_) return;
  // The top of the move stack: the cell the entry being taken back wrote into.
  const std::optional<MyPosTuple> cell = play_->current().entered;
  // The cell is read before this call because undo changes what current() returns, and the board
  // it arrives at names an earlier entry or none.
  if (!play_->undo()) return;
  closeOptionPlane();
  showMoves();
  if (cell) {
    parts_->board.show(play_->current(), *cell);
  } else {
    parts_->board.show(play_->current());
  }
  // Undo can solve the puzzle too: taking back a wrong digit written over the right one may
  // restore the full answer.
  dropWhenSolved();
}

void SudokuManager::redoLastEntry() {
  if (!parts_) return;
  if (!play_->redo()) return;
  closeOptionPlane();
  showMoves();
  // Read after the redo, unlike in undo: the board arrived at is the one that names the cell the
  // repeated entry wrote into.
  const std::optional<MyPosTuple> cell = play_->current().entered;
  if (cell) {
    parts_->board.show(play_->current(), *cell);
  } else {
    parts_->board.show(play_->current());
  }
  dropWhenSolved();
}

void SudokuManager::loadNextLevel() {
  if (parts_) changeLevel(parts_->progress.getNextLevel());
}

void SudokuManager::loadPreviosLevel() {
  if (parts_) changeLevel(parts_->progress.getPreviousLevel());
}

void SudokuManager::homeBtnActionAction() {
  // Needs no parts, only the context.
  context().loadScene(kLandingScene);
}

void SudokuManager::resetLevel() {
  if (!parts_) return;
  fillBoard();
  // After the refill, so that the history starts again from the empty puzzle and not from the
  // board being given up.
  play_->restart(parts_->board.board());
  showMoves();
}

Grid SudokuManager::getGridCurrentValues() const {
  // Without parts the grid is all 0, which is neither a digit nor the -1 of an empty cell.
  return parts_ ? parts_->board.getGrid() : Grid{};
}

StackForImplementation SudokuManager::getMoveStack() const {
  StackForImplementation stack;
  if (!play_) return stack;
  const auto& boards = play_->history().boards();
  // Runs up to and including the current position; boards beyond it wait for redo and are not on
  // the stack. At position 2 of five boards, only boards 1 and 2 can add a cell.
  for (std::size_t i = 0; i <= play_->history().position(); ++i) {
    // Board 0 is skipped even if it names an entry, as there is no earlier board to step back to.
    // Boards made by a note name none.
    if (boards[i].entered && i > 0) stack.addNewElement(*boards[i].entered);
  }
  return stack;
}

// Expects parts_ to be set and leaves the history alone, so the caller has to create or restart it
// from the filled board.
void SudokuManager::fillBoard() {
  parts_->board.setGridValues(levelOriginalProblem);
  parts_->message.gameObject().setActive(false);
  closeOptionPlane();
}

void SudokuManager::showMoves() {
  parts_->info.updateMoves(getTotalMoves());
}

void SudokuManager::dropWhenSolved() {
  // Called after entries, hints, undo and redo, since each of them can complete the board.
  if (!matchesAnswer(getGridCurrentValues(), levelSolution)) return;
  play_->finished();
  celebrateWin(gameObject());
}

void SudokuManager::changeLevel(std::int32_t newLevel) {
  play_->restart(parts_->board.board());
  // Saved before the scene loads, because the start() of the new play scene reads its level from
  // the progress.
  parts_->progress.saveSudokuLevel(newLevel);
  context().loadScene(kPlayScene);
}

void SudokuManager::markCell(const MyPosTuple& tuple) {
  GameObject* cell = parts_->board.cellObject(tuple);
  // With no cell at that position, the mark and the focus stay as they were.
  if (cell == nullptr) return;
  const Vec3 centre = cell->worldPosition();
  // Over the cell's fill, under its digit.
  parts_->selection.setWorldPosition({centre.x, centre.y, centre.z - 0.01f});
  parts_->selection.setActive(true);
  parts_->board.showFocus(tuple);
}

}  // namespace tapgrid::sudoku
