// The N-queens play controller: level and board size, the board and hint board at start,
// queen requests, automatic judging, undo and redo, reset, the hint, the level buttons and
// the game in progress.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/grid_layout.h"
#include "framework/my_pos_tuple.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "n_queens/n_queen_functionalities.h"
#include "n_queens/n_queen_game_info.h"
#include "n_queens/n_queen_main_grid.h"
#include "n_queens/n_queen_progress.h"
#include "n_queens/n_queen_solution_grid.h"
#include "n_queens/n_queen_utility.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"

namespace tapgrid::n_queens {

// The saved game's board codec: queens in placing order, refused unless reachable on the
// level's board.
BoardCodec<QueenPlacement> queenCodec();

class N_Queen_Manager : public Component {
 public:
  // Checks its parts once: a part the builder left out is named in the log, and the
  // controller then ignores every request. Restores the game in progress of the stored
  // level, if there is one.
  void start() override;

  // A tapped free cell asks for a queen; the request is checked again on arrival, since
  // the cell may have been attacked or taken while its press ran.
  void gridElementCLicked(const MyPosTuple& tuple);
  // A tap refused on an attacked cell: its attackers are outlined for a moment. Nothing
  // else changes: no queen, no move.
  void showAttackersOf(const MyPosTuple& cell);
  void ButtonCLicked(NqueenButtonType btnType);
  // Any N queens on the board are a solution: an attacked cell never takes one.
  void verifySolution();
  void provideHint();
  void closeHint();
  void loadNextLevel();
  void loadPreviosLevel();
  void resetLevel();
  // Counts a move on every press, then takes back the last queen placed, if any.
  void undoLastAction();
  // Puts back the queen the last undo took, counting a move and judging as a placement
  // does; with nothing to redo it is refused quietly and counts nothing.
  void redoLastAction();
  void homeBtnActionAction();

  std::int32_t getBoardSize() const { return myLevel + 4; }
  std::int32_t getMyLevel() const { return myLevel; }
  void setMyLevel();
  const CellGrid& getMainGrid() const;
  // Finds the hint placement and builds the hint board, hidden, in its first step.
  Routine createSolutionGrid();

  std::int32_t getTotalMoves() const { return play_ ? play_->moves() : 0; }
  // The board value: the queens standing, in placing order.
  const QueenPlacement& placedQueens() const;
  const QueenArray& getSolution() const { return solution; }
  bool wired() const { return parts_.has_value(); }

  GameObject* nQueenMainGrid = nullptr;      // carries N_Queen_MainGrid
  GameObject* messageView = nullptr;         // carries N_Queen_MessageView
  GameObject* gameInfoObject = nullptr;      // carries N_Queen_Game_Info
  GameObject* nQueenSolutionGrid = nullptr;  // carries N_Queen_Solution_Grid

 private:
  Routine outlineBriefly(QueenPlacement queens);
  // The parts, found once at start.
  struct Parts {
    N_Queen_MainGrid& board;
    N_Queen_Game_Info& info;
    N_Queen_MessageView& message;
    N_Queen_Solution_Grid& hintBoard;
    N_Queen_Progress& progress;
  };
  void findParts();
  void showMoves();
  void showPlacedQueens();
  void changeLevel(std::int32_t newLevel);
  // Shows the history's board after an undo or redo from `shown`.
  void showHistoryBoard(const QueenPlacement& shown);
  // Judged at once when N queens stand or no free cell is left.
  void judgeWhenDone();

  std::int32_t boardSize = 4;
  std::int32_t myLevel = 0;
  std::optional<Parts> parts_;
  // The queens, the move count and the saved game; made at start, with the context.
  std::optional<PlayHistory<QueenPlacement>> play_;
  QueenArray solution;
};

}  // namespace tapgrid::n_queens
