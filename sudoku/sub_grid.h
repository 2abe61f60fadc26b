// One row of the Sudoku board: its nine cells and its row index.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "sudoku/grid_element.h"

namespace tapgrid::sudoku {

class SubGrid : public Component {
 public:
  // Position, picture and material of one cell, as a fill sets them.
  void setUpSubGridMyChildArr(std::int32_t columnNum, std::int32_t value);
  // The picture only: the player's entry.
  void setSpecificElement(std::int32_t columnNum, std::int32_t value);
  void setMyRowNum(std::int32_t temp) { myRowNum = temp; }
  // The cell of a column, or none outside the row.
  GridElement* cellAt(std::int32_t columnNum) const;

  std::vector<GameObject*> myChildArr;  // column 0 (left) first
  std::int32_t myRowNum = 0;
};

}  // namespace tapgrid::sudoku
