// The magic-square play controller: level set-up, cell taps and keyboard entries, hints,
// verification, messages, the level buttons, undo and redo, and the game in progress.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "framework/my_pos_tuple.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "magic_square/ms_board.h"
#include "magic_square/ms_buttons.h"
#include "magic_square/ms_grid.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"

namespace tapgrid::magic_square {

class MS_MainGrid;
class MS_Keyboard;
class MS_GameInfo;
class MS_Error;
class MS_ResultView;

// The saved game's board codec: refused unless a board of the level's order whose hints are
// the level's solution numbers.
BoardCodec<MagicBoard> magicBoardCodec();

class MS_Manager : public Component {
 public:
  // Checks its parts once: a part the builder left out is named in the log, and the
  // controller then ignores every request. Restores the game in progress of the stored
  // level, if there is one.
  void start() override;

  void gridElementCLicked(const MyPosTuple& myPos, std::int32_t value);
  // Hides the keyboard, dropping what was typed (Escape, and every other way out).
  void closeKeyboard();
  void numberSelectedFromKeyboard(const std::string& keyboardVal);
  void ButtonCLicked(MS_ButtonFunctionalties btnType);
  // Both close an open keyboard first, as every function button does, leaving its typed
  // digits for the next OK; with nothing to take back or put back they do nothing more.
  void undoLastEntry();
  void redoLastEntry();

  int getBoardSize() const { return boardSize; }
  std::int32_t getTotalMoves() const { return play_ ? play_->moves() : 0; }
  // Hints stay through undo and go only with a reset, so the board counts them.
  int getHintCount() const;
  std::int32_t getSumOfMagicSquare() const { return sumOfMagicSquare; }
  const Grid& getSolutionMatrix() const { return solutionMatrix; }
  const std::optional<MyPosTuple>& getOpenedCell() const { return tupleOpenedOptionPanel; }
  // The numbers on the board: read from the board value, so they can never drift from it.
  std::set<std::int32_t> numbersUsed() const;
  MS_MainGrid* board() const { return parts_ ? &parts_->mainGridComponent : nullptr; }
  bool wired() const { return parts_.has_value(); }

  GameObject* mainGrid = nullptr;       // carries MS_MainGrid
  GameObject* resultView = nullptr;     // carries MS_ResultView
  GameObject* errorView = nullptr;      // carries MS_Error
  GameObject* gameInfo = nullptr;       // carries MS_GameInfo
  GameObject* keyboardPlane = nullptr;  // carries MS_Keyboard
  // Marks the cell the keyboard types into.
  GameObject* selectionMark = nullptr;

 private:
  // The parts, found once at start.
  struct Parts {
    MS_MainGrid& mainGridComponent;
    MS_ResultView& result;
    MS_Error& error;
    MS_GameInfo& info;
    MS_Keyboard& keyboard;
    GameObject& selection;
  };
  void findParts();
  // After a move, undo or redo: the history's board on the cells and the moves label.
  void showPlayedBoard();
  void judgeWhenFull();
  void initialSetUp();
  void verifyMS();
  void provideHint();
  void loadNextLevel();
  void loadPreviosLevel();
  void homeBtnActionAction();
  void resetLevel();
  Routine calculateSolution();
  void showError(std::string errorMsg);
  Routine hideErrorLater(std::uint64_t message);

  void markCell(const MyPosTuple& tuple);

  int boardSize = 6;
  std::int32_t level = 0;
  std::optional<Parts> parts_;
  // The boards, the move count and the saved game; made at start, with the context.
  std::optional<PlayHistory<MagicBoard>> play_;
  std::optional<MyPosTuple> tupleOpenedOptionPanel;
  Grid solutionMatrix;
  std::int32_t sumOfMagicSquare = 0;
  // Each message gets a number; only the latest one's timer hides the view.
  std::uint64_t messagesShown = 0;
};

}  // namespace tapgrid::magic_square
