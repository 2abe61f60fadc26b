// The Sudoku play controller: level set-up, the number picker, entries, undo and redo,
// verify, hints, the level buttons and the game in progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/info_panel.h"
#include "framework/my_pos_tuple.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "framework/stack_for_implementation.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "sudoku/main_grid.h"
#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_functionalities.h"
#include "sudoku/sudoku_game_info.h"
#include "sudoku/sudoku_progress.h"

namespace tapgrid::sudoku {

// The saved game's board codec: refused unless it fits the problem and answer of the
// level (the bank's clamp applies, as in play).
BoardCodec<SudokuBoard> sudokuCodec();

class SudokuManager : public Component {
 public:
  // Checks its parts once: a part the builder left out is named in the log, and the
  // controller then ignores every request. Restores the game in progress of the stored
  // level, if there is one.
  void start() override;

  void openOptionPanel(const MyPosTuple& tuple);
  // A digit (or -1, clear) from the picker for the cell it is open on: an entry, or in
  // notes mode a note (no move).
  void userSelectedNumber(std::int32_t value);
  // Notes mode on or off; returns whether it is now on. The picker's digits then toggle
  // the cell's notes and Clear empties them; an entry is no longer possible until it is off.
  bool toggleNotes();
  bool notesMode() const { return notesMode_; }
  void closeOptionPlane();
  void ButtonCLicked(ButtonType btnType);
  void verifySudoku();
  void provideHint();
  // Takes back the last entry (or clear), or puts back the last one taken back: one move
  // each; with nothing to take back or put back, refused quietly.
  void undoLastEntry();
  void redoLastEntry();
  void loadNextLevel();
  void loadPreviosLevel();
  void homeBtnActionAction();
  void resetLevel();
  Grid getGridCurrentValues() const;

  std::int32_t getTotalMoves() const { return play_ ? play_->moves() : 0; }
  const std::optional<MyPosTuple>& getOpenedCell() const { return tupleOpenedOptionPanel; }
  // The cells of the entries the board shown stands on, oldest first: what undo takes back.
  StackForImplementation getMoveStack() const;
  // The history's board: what an undo steps back from.
  const SudokuBoard* historyBoard() const { return play_ ? &play_->current() : nullptr; }
  const std::string& getLevelSolution() const { return levelSolution; }
  const std::string& getLevelOriginalProblem() const { return levelOriginalProblem; }
  bool wired() const { return parts_.has_value(); }

  GameObject* gridObj = nullptr;      // carries MainGrid
  GameObject* optionPlane = nullptr;  // the number picker
  GameObject* messageView = nullptr;  // carries MessageView
  GameObject* gameInfo = nullptr;     // carries Sudoku_GameInfo
  // Marks the cell the picker is open for, so the player sees where the digit goes.
  GameObject* selectionMark = nullptr;

 private:
  // The parts, found once at start.
  struct Parts {
    SudokuProgress& progress;
    MainGrid& board;
    Sudoku_GameInfo& info;
    MessageView& message;
    GameObject& picker;
    GameObject& selection;
  };
  void findParts();
  void fillBoard();
  void showMoves();
  // After a move, an undo, a redo or a hint: a solved board is no game to continue.
  void dropWhenSolved();
  void changeLevel(std::int32_t newLevel);
  void markCell(const MyPosTuple& tuple);
  // A note on the cell: toggles the digit, or clears every note for -1. Nothing is
  // recorded where the board would not change (a cell with a digit, a given).
  void playNote(const MyPosTuple& cell, std::int32_t value);

  std::optional<Parts> parts_;
  std::optional<MyPosTuple> tupleOpenedOptionPanel;
  std::string levelSolution;
  std::string levelOriginalProblem;
  // The boards, the move count and the saved game; made at start, with the context.
  std::optional<PlayHistory<SudokuBoard>> play_;
  bool notesMode_ = false;
};

}  // namespace tapgrid::sudoku
