// One row of the Sudoku board.
#include "sudoku/sub_grid.h"

#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

void SubGrid::setUpSubGridMyChildArr(std::int32_t columnNum, std::int32_t value) {
  GridElement* cell = cellAt(columnNum);
  if (cell == nullptr) return;
  // The position first: the cell reads its openness from the board there.
  cell->setMyPos(MyPosTuple(myRowNum, columnNum));
  cell->setMyValue(value);
  cell->setMyMaterial();
}

void SubGrid::setSpecificElement(std::int32_t columnNum, std::int32_t value) {
  if (GridElement* cell = cellAt(columnNum)) cell->setMyValue(value);
}

GridElement* SubGrid::cellAt(std::int32_t columnNum) const {
  if (columnNum < 0 || static_cast<std::size_t>(columnNum) >= myChildArr.size()) return nullptr;
  GameObject* object = myChildArr[static_cast<std::size_t>(columnNum)];
  return object != nullptr ? object->getComponent<GridElement>() : nullptr;
}

}  // namespace tapgrid::sudoku
