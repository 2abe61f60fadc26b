// The number-fill scaffold: a 16 x 16 grid of the sliding puzzle's empty cells, and the
// controller that lays it out. Nothing more of the game exists yet.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid::number_fill {

// Sits on every scaffold cell; it has no behaviour of its own yet.
class MF_GridElement final : public Component {};

class MF_MainGrid final : public Component {
 public:
  // n x n empty cells where the layout rule puts them; nothing for n <= 0.
  void createGrid(int boardSize);
  void setGameManager(GameObject* temp) { gameManager = temp; }
  const std::vector<std::vector<GameObject*>>& cells() const { return myGridElementArr; }

  Template gridElement;  // a cell carrying the sliding puzzle's cell view, set by the scene

 private:
  std::vector<std::vector<GameObject*>> myGridElementArr;  // [row][column]
  GameObject* gameManager = nullptr;
};

class MF_Manager final : public Component {
 public:
  void start() override;
  int getBoardSize() const { return boardSize; }

  GameObject* mf_MainGrid = nullptr;  // carries MF_MainGrid
  // Kept for the game to come; nothing uses them yet.
  GameObject* gameInfo = nullptr;
  GameObject* resultView = nullptr;

 private:
  int boardSize = 4;
  MF_MainGrid* mainGridComponent = nullptr;
};

}  // namespace tapgrid::number_fill
