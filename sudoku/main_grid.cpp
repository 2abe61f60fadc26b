// The Sudoku board.
#include "sudoku/main_grid.h"

#include "sudoku/engine_codec_log.h"

namespace tapgrid::sudoku {

void MainGrid::setGridValues(const std::string& temp) {
  gridValues = SudokuConstants::getGridFromString(temp, engineCodecLog(context()));
  for (std::int32_t i = 0; i < SudokuConstants::gridRows; ++i) {
    SubGrid* row = rowAt(i);
    if (row == nullptr) continue;
    row->setMyRowNum(i);
    for (std::int32_t j = 0; j < SudokuConstants::gridColums; ++j) {
      row->setUpSubGridMyChildArr(j, gridValues[i][j]);
    }
  }
}

void MainGrid::updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  gridValues[tuple.x()][tuple.y()] = value;
  if (SubGrid* row = rowAt(tuple.x())) row->setSpecificElement(tuple.y(), value);
}

void MainGrid::updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  gridValues[tuple.x()][tuple.y()] = value;
  if (SubGrid* row = rowAt(tuple.x())) row->setUpSubGridMyChildArr(tuple.y(), value);
}

GameObject* MainGrid::cellObject(const MyPosTuple& tuple) const {
  if (!onBoard(tuple)) return nullptr;
  const SubGrid* row = rowAt(tuple.x());
  if (row == nullptr) return nullptr;
  const GridElement* cell = row->cellAt(tuple.y());
  return cell != nullptr ? &cell->gameObject() : nullptr;
}

SubGrid* MainGrid::rowAt(std::int32_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rowObjArr.size()) return nullptr;
  GameObject* object = rowObjArr[static_cast<std::size_t>(row)];
  return object != nullptr ? object->getComponent<SubGrid>() : nullptr;
}

bool MainGrid::onBoard(const MyPosTuple& tuple) {
  return tuple.x() >= 0 && tuple.x() < SudokuConstants::gridRows && tuple.y() >= 0 &&
         tuple.y() < SudokuConstants::gridColums;
}

}  // namespace tapgrid::sudoku
