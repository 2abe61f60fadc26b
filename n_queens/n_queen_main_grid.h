// The N-queens play board: lays out the cell views, owns the values, counters and free-cell
// set, marks a queen's lines and resets.
#pragma once

#include <cstdint>

#include "framework/grid_layout.h"
#include "framework/my_pos_tuple.h"
#include "framework/scene_kit.h"
#include "n_queens/queen_board.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid::n_queens {

class N_Queen_GridElement;

class N_Queen_MainGrid : public Component {
 public:
  void setGameManager(GameObject* temp) { gameManager = temp; }
  // Lays out a new N x N board of free cells by the layout rule with the board's bounds,
  // then shows it in `area`. Called once, when the play scene starts.
  void createNqueenGrid(std::int32_t boardSize);
  // Every cell free again. The board keeps the size it was laid out with.
  void resetGrid(std::int32_t boardSize);
  const CellGrid& getMyGridElementArr() const { return myGridElementArr; }
  // Marks (filled, queen) or unmarks (empty, empty) the lines through `tuple` and refreshes
  // the looks of the cells it changed. A position off the board changes nothing.
  void updateAllGridElementsForSelectedElement(const MyPosTuple& tuple, std::int32_t boardSize,
                                               std::int32_t otherElementsValue,
                                               std::int32_t clickedElementValue);
  std::int32_t getRemainingBoxes() const { return board_.getRemainingBoxes(); }
  // Takes the board from showing `shown` to showing `next`: the queens after their common
  // start are unmarked newest first, then the new ones marked in order, so the counters
  // stay what placing `next` queen by queen gives. An undo or redo touches one queen.
  void showPlacement(const QueenPlacement& shown, const QueenPlacement& next);

  const QueenBoard& board() const { return board_; }
  QueenCell cellState(const MyPosTuple& pos) const { return board_.cellAt(pos); }
  // The cell view at a position, or none off the board.
  N_Queen_GridElement* cellAt(const MyPosTuple& pos) const;
  // A cell view's own changes, applied to the state the board owns.
  void markCell(const MyPosTuple& pos, std::int32_t temp) {
    board_.updateTotalTimeUpdatedValue(pos, temp);
  }
  void resetCell(const MyPosTuple& pos, std::int32_t temp) { board_.resetElement(pos, temp); }

  Template gridElement;               // the cell template
  GameObject* gameManager = nullptr;  // handed to every cell
  Box area{0.0f, 0.0f, 10.0f, 7.2f};  // where the board is shown, in scene units

 private:
  CellGrid myGridElementArr;
  QueenBoard board_{0};
};

}  // namespace tapgrid::n_queens
