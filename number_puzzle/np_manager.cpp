// The sliding-puzzle play controller.
#include "number_puzzle/np_manager.h"

#include <string_view>
#include <vector>

#include "framework/celebration.h"
#include "framework/manager_lookup.h"
#include "framework/wiring.h"
#include "number_puzzle/np_progress.h"
#include "number_puzzle/scenes.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

// Connects taps and function buttons to the board rules, the play history and the views. start()
// has to find all three parts before it makes play_, so a filled parts_ is what slides, undo,
// redo, reset, verify and level changes test first. A slide, an undo or a redo changes the board
// in play_, and showStep() then shows what differs from the board before it, the count and any
// success. A level change stores the level and loads the play scene again, where start() reads the
// new size.
BoardCodec<TileGrid> tileCodec() {
  return {encodeTiles,
          [](std::string_view text, std::int32_t level) {
            // The level fixes the size: at level 2 the text must hold a 5 x 5 board, and a text of
            // another size is refused.
            return decodeTiles(text, boardSizeOf(level));
          },
          [](const std::vector<TileGrid>& boards, std::int32_t) {
            // Starts at the second board, so a history of one board passes.
            for (std::size_t k = 1; k < boards.size(); ++k) {
              if (!isOneSlideApart(boards[k - 1], boards[k])) return false;
            }
            return true;
          }};
}

void NP_Manager::start() {
  findParts();
  if (!parts_) return;
  SettingsStore& settings = context().settings();
  boardSize = NP_Progress::getBoardSize(settings);
  parts_->board.setGameManager(&gameObject());
  // Until play_ is made below, board() answers with an empty board, so a cell that asks early
  // still gets a valid reference.
  parts_->board.setBoard([this]() -> const TileGrid& { return board(); });
  parts_->board.createNpGrid(boardSize);
  // The fresh deal goes in first and gives way to a saved game of this level if there is one, so
  // the board is shown after continueAt().
  play_.emplace(context(), kGameId, tileCodec(), fillValue(boardSize, context().random()));
  play_->continueAt(NP_Progress::getLevel(settings));
  parts_->board.showBoard(play_->current());
  resultView->setActive(false);
  showLabels();
}

void NP_Manager::findParts() {
  auto* grid = componentOf<NP_MainGrid>(np_MainGrid);
  auto* info = componentOf<NP_GameInfo>(gameInfo);
  auto* message = componentOf<NP_MessageView>(resultView);
  if (!partsWired(context(), "NP_Manager",
                  {{"np_MainGrid", grid}, {"gameInfo", info}, {"resultView", message}})) {
    return;
  }
  parts_.emplace(Parts{*grid, *info, *message});
}

void NP_Manager::gridElementCLicked(const MyPosTuple& myPos) {
  if (!parts_) return;
  // A copy, because play() replaces the current board and showStep() compares the two.
  const TileGrid before = play_->current();
  // Found before the slide: afterwards the hole is at myPos, and showSlide() needs the cell the
  // tile went to.
  const std::optional<MyPosTuple> hole = emptyNeighbour(before, myPos);
  std::optional<TileGrid> next = slideTile(before, myPos);
  if (!next || !hole) {
    parts_->board.nudge(myPos);
    return;
  }
  play_->play(std::move(*next));
  showStep(before);
  parts_->board.showSlide(myPos, *hole);
}

void NP_Manager::undo() {
  if (!parts_) return;
  const TileGrid before = play_->current();
  if (play_->undo()) showStep(before);
}

void NP_Manager::redo() {
  if (!parts_) return;
  const TileGrid before = play_->current();
  if (play_->redo()) showStep(before);
}

void NP_Manager::showStep(const TileGrid& before) {
  parts_->board.showChanges(before, play_->current());
  parts_->info.setMoves(play_->moves());
  // Whichever step brings the tiles into order shows success at once; a step away leaves
  // the picture as it is, as a slide does.
  if (verifySolution(play_->current())) {
    parts_->message.setSuccessImage();
    play_->finished();
    celebrateWin(gameObject());
  }
}

void NP_Manager::ButtonCLicked(NP_GameGunctionalities btnType) {
  if (!parts_) return;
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
    case NP_GameGunctionalities::Undo:
      undo();
      return;
    case NP_GameGunctionalities::Redo:
      redo();
      return;
  }
}

void NP_Manager::resetLevel() {
  if (!parts_) return;
  // Keeps the size read in start(), so the cells already laid out fit the new deal.
  play_->restartKeepingMoves(fillValue(boardSize, context().random()));
  parts_->board.showBoard(play_->current());
  resultView->setActive(false);
  showLabels();
}

void NP_Manager::verify() {
  if (!parts_) return;
  // Unlike showStep(), this counts no move and starts no celebration, and it can show failure.
  if (verifySolution(play_->current())) {
    parts_->message.setSuccessImage();
    play_->finished();
  } else {
    parts_->message.setFailureImage();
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

const TileGrid& NP_Manager::board() const {
  // Static, so the reference stays valid after the return.
  static const TileGrid noBoard;
  return play_ ? play_->current() : noBoard;
}

void NP_Manager::showLabels() {
  parts_->info.setLevel(NP_Progress::getLevel(context().settings()));
  parts_->info.setMoves(play_->moves());
}

void NP_Manager::changeLevel(std::int32_t stored) {
  if (!parts_) return;
  // The old level's game is ended while the settings still hold that level.
  play_->finished();
  NP_Progress::saveLevel(context().settings(), stored);
  context().loadScene(kPlayScene);
}

}  // namespace tapgrid::number_puzzle
