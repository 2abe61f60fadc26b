// The N-queens play controller: level and board size, the board and hint board at start,
// queen requests, automatic judging, undo, reset, the hint and the level buttons.
#pragma once

#include <cstdint>

#include "framework/grid_layout.h"
#include "framework/my_pos_tuple.h"
#include "framework/stack_for_implementation.h"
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

class N_Queen_Manager : public Component {
 public:
  void start() override;

  // A tapped free cell asks for a queen; the request is checked again on arrival, since
  // the cell may have been attacked or taken while its press ran.
  void gridElementCLicked(const MyPosTuple& tuple);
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
  void homeBtnActionAction();

  std::int32_t getBoardSize() const { return myLevel + 4; }
  std::int32_t getMyLevel() const { return myLevel; }
  void setMyLevel();
  const CellGrid& getMainGrid() const;
  // Finds the hint placement and builds the hint board, hidden, in its first step.
  Routine createSolutionGrid();

  std::int32_t getTotalMoves() const { return totalMoves; }
  const StackForImplementation& getMoveStack() const { return stackList; }
  const QueenArray& getSolution() const { return solution; }

  GameObject* nQueenMainGrid = nullptr;      // carries N_Queen_MainGrid
  GameObject* messageView = nullptr;         // carries N_Queen_MessageView
  GameObject* gameInfoObject = nullptr;      // carries N_Queen_Game_Info
  GameObject* nQueenSolutionGrid = nullptr;  // carries N_Queen_Solution_Grid

 private:
  N_Queen_MainGrid* board() const;
  N_Queen_Game_Info* info() const;
  N_Queen_MessageView* message() const;
  N_Queen_Solution_Grid* hintBoard() const;
  void showMoves();
  void showPlacedQueens();
  void changeLevel(std::int32_t newLevel);

  std::int32_t boardSize = 4;
  std::int32_t myLevel = 0;
  N_Queen_Progress* nQueenProgress = nullptr;
  StackForImplementation stackList;
  std::int32_t totalMoves = 0;
  QueenArray solution;
};

}  // namespace tapgrid::n_queens
