// The hint board: one placement from the solver, shown over the play board on request.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/grid_layout.h"
#include "framework/scene_kit.h"
#include "n_queens/n_queen_utility.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid::n_queens {

// One hint cell; it shows the queen picture where the placement holds a queen.
class N_Queen_Solution_Element : public Component {
 public:
  void setMyValue(std::int32_t temp);

  GameObject* myChild = nullptr;
};

class N_Queen_Solution_Grid : public Component {
 public:
  // Lays out N x N hint cells by the layout rule with the hint board's bounds, at its
  // depth, each showing solutionArr[i][j]; then shows the board in `area`. A placement
  // smaller than the board leaves the missing cells empty.
  void createNqueenGrid(std::int32_t boardSize, const QueenArray& solutionArr);
  // Shows (or hides) every hint cell [i][j] with i, j < size.
  void setSolutionActive(std::int32_t size, bool temp);
  const CellGrid& getMyGridElementArr() const { return myGridElementArr; }

  Template solutionElement;              // the hint cell template
  GameObject* solutionGridBg = nullptr;  // the backdrop behind the hint cells
  Box area{0.0f, 0.0f, 11.0f, 7.2f};     // where the hint board is shown, in scene units
  // Children placed in scene units (the backdrop, the close button): the fit of the cells
  // must not move them.
  std::vector<GameObject*> pinned;

 private:
  CellGrid myGridElementArr;
};

}  // namespace tapgrid::n_queens
