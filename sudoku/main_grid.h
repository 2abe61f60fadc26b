// The Sudoku board: the values of all 81 cells and their rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "sudoku/sub_grid.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

class MainGrid : public Component {
 public:
  // Fills the whole board from a grid text: every entry and hint is gone.
  void setGridValues(const std::string& temp);
  // The player's entry: the cell takes the value and stays open.
  void updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value);
  // A hint: the cell takes the value and becomes a given cell.
  void updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value);
  const Grid& getGrid() const { return gridValues; }
  // The cell object at a position, or none off the board.
  GameObject* cellObject(const MyPosTuple& tuple) const;

  std::vector<GameObject*> rowObjArr;  // row 0 (top) first

 private:
  SubGrid* rowAt(std::int32_t row) const;
  static bool onBoard(const MyPosTuple& tuple);

  Grid gridValues{};
};

}  // namespace tapgrid::sudoku
