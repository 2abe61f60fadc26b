// The magic-square board: lays out its n x n cells, owns their numbers, and verifies them.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/grid_layout.h"
#include "framework/my_pos_tuple.h"
#include "magic_square/ms_grid.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/vec3.h"

namespace tapgrid::magic_square {

class MS_GridElement;

// Where the laid-out board is shown: it is scaled on each axis to fill a square of
// `size` scene units around `centre`, so cells are square at every order.
struct BoardArea {
  Vec3 centre;
  float size;
};

// The numbers live here; the cells display them.
class MS_MainGrid : public Component {
 public:
  // Lays out a fresh boardSize x boardSize board of empty, touchable cells by the grid
  // layout rule (the magic-square bounds at depth 20), then fits it into `area`.
  void createMsGrid(int boardSize);
  // The player's number; the cell keeps its touchability.
  void updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value);
  // A hint: the cell shows the number in black and takes no more taps.
  void updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value);
  // Every cell empty and touchable again.
  void resetGrid(int boardSize);
  // A uniformly drawn empty cell, or none on a full board.
  std::optional<MyPosTuple> findEmptyCell(int boardSize) const;
  // An empty cell whose number in `solution` is on no cell yet, or none.
  std::optional<MyPosTuple> findHintCell(const Grid& solution) const;
  bool verifyMagicSquareGrid(int boardSize, std::int32_t totalExpected) const;
  void setGameManager(GameObject* temp) { gameManager = temp; }

  const Grid& getGrid() const { return values; }
  MS_GridElement* cellAt(const MyPosTuple& tuple) const;

  Template gridElement;  // the cell template: an MS_GridElement with a number label in myChild
  std::optional<BoardArea> area;
  // Drawn behind the cells, sized to the laid-out board.
  GameObject* frame = nullptr;

 private:
  bool onBoard(const MyPosTuple& tuple) const;
  void fitIntoArea(int boardSize);

  CellGrid myGridElementArr;
  GameObject* gameManager = nullptr;
  Grid values;
};

}  // namespace tapgrid::magic_square
