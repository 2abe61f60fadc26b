// The tic-tac-toe board: lays out its cells once, owns their values, finds a completed
// line and chooses the computer's move.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "tic_tac_toe/ttt_board.h"
#include "tic_tac_toe/ttt_grid_element.h"

namespace tapgrid::tic_tac_toe {

class TTT_MainGrid : public Component {
 public:
  // Lays out N x N copies of `gridElement` by the grid layout rule, in the board object's
  // own space: the scene places and scales the board object as a whole.
  void createNqueenGrid(std::int32_t boardSize);
  // Empties every cell; the cells stay.
  void resetGrid(std::int32_t boardSize);
  // Marks one cell. The board's own size rules, so `boardSize` is not needed.
  void updateElementsForSelectedElement(const MyPosTuple& tuple, std::int32_t boardSize,
                                        std::int32_t clickedElementValue);
  void updateElementsForSelectedElementForWin(const MyPosTuple& tuple, std::int32_t boardSize);
  std::optional<std::vector<MyPosTuple>> verifyIfPlayerWin(const MyPosTuple& tuple,
                                                           std::int32_t boardSize,
                                                           std::int32_t playerValue) const;
  // Draws from the engine's random source when no line decides.
  std::optional<MyPosTuple> checkCompouterNextPos(std::int32_t boardSize, std::int32_t playerValue,
                                                  std::int32_t computerValue) const;

  void setGameManager(GameObject* temp) { gameManager = temp; }
  const std::vector<std::vector<TTT_GridElement*>>& getMyGridElementArr() const {
    return myGridElementArr;
  }
  const TTT_Board& board() const { return board_; }
  TTT_GridElement* elementAt(const MyPosTuple& tuple) const;

  Template gridElement;  // the cell template, set in the scene
  GameObject* gameManager = nullptr;
  GameObject* frame = nullptr;  // optional backdrop, sized to the laid-out cells

 private:
  void fitFrame(std::int32_t boardSize) const;

  std::vector<std::vector<TTT_GridElement*>> myGridElementArr;  // [row][column]
  TTT_Board board_;
};

}  // namespace tapgrid::tic_tac_toe
