// The tic-tac-toe board: lays out its cells once and has them show the match the controller
// holds; the values live in that one match value, not here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "tic_tac_toe/ttt_grid_element.h"

namespace tapgrid::tic_tac_toe {

class TTT_MainGrid : public Component {
 public:
  // Lays out N x N copies of `gridElement` by the grid layout rule, in the board object's
  // own space: the scene places and scales the board object as a whole.
  void createNqueenGrid(std::int32_t boardSize);
  // Every cell shows the match's value again, in the players' colours; the cells stay.
  void resetGrid(std::int32_t boardSize);
  void updateElementsForSelectedElementForWin(const MyPosTuple& tuple, std::int32_t boardSize);
  // Outlines the cell of the mark placed last (none clears it), so the reply is seen.
  void showLastMark(const std::optional<MyPosTuple>& cell);

  void setGameManager(GameObject* temp) { gameManager = temp; }
  const std::vector<std::vector<TTT_GridElement*>>& getMyGridElementArr() const {
    return myGridElementArr;
  }
  TTT_GridElement* elementAt(const MyPosTuple& tuple) const;

  Template gridElement;  // the cell template, set in the scene
  GameObject* gameManager = nullptr;
  GameObject* frame = nullptr;  // optional backdrop, sized to the laid-out cells

 private:
  void fitFrame(std::int32_t boardSize) const;

  std::vector<std::vector<TTT_GridElement*>> myGridElementArr;  // [row][column]
};

}  // namespace tapgrid::tic_tac_toe
