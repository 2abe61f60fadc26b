// The Sudoku board.
#include "sudoku/main_grid.h"

#include "framework/manager_lookup.h"
#include "sudoku/engine_codec_log.h"
#include "sudoku/grid_element.h"
#include "sudoku/sudoku_marks.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

// Holds the board value and passes each change on to the cells that show it. A change first
// replaces `board_`, then refreshes the rows or the single cell concerned, and last runs
// `showDigitStyles`, which works out clashes, focus marks and notes from the whole board. That
// order matters, because the later steps read `board_`. The cells' parts are looked up once and
// the notes last shown are remembered, which keeps the repeated full passes cheap.
void MainGrid::setGridValues(const std::string& temp) {
  show(boardOfProblem(SudokuConstants::getGridFromString(temp, engineCodecLog(context()))));
}

void MainGrid::updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  board_ = withEntry(board_, tuple, value);
  if (SubGrid* row = rowAt(tuple.x())) row->setSpecificElement(tuple.y(), value);
  showDigitStyles();
}

void MainGrid::updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  board_ = withHint(board_, Hint{tuple, value});
  // Must follow the change of `board_`, since the cell is set up from the value stored there.
  setUpCell(tuple);
  showDigitStyles();
}

void MainGrid::show(const SudokuBoard& board) {
  board_ = board;
  for (std::int32_t i = 0; i < SudokuConstants::gridRows; ++i) {
    SubGrid* row = rowAt(i);
    if (row == nullptr) continue;
    row->setMyRowNum(i);
    for (std::int32_t j = 0; j < SudokuConstants::gridColums; ++j) {
      row->setUpSubGridMyChildArr(j, board_.gridValues[i][j]);
    }
  }
  showDigitStyles();
}

void MainGrid::show(const SudokuBoard& board, const MyPosTuple& changed) {
  board_ = board;
  if (onBoard(changed)) setUpCell(changed);
  // One digit can start or end a clash anywhere in its row, column and box.
  showDigitStyles();
}

void MainGrid::showFocus(std::optional<MyPosTuple> cell) {
  // A position off the board counts as no focus, so the old marks are cleared.
  focus_ = cell && onBoard(*cell) ? cell : std::nullopt;
  showDigitStyles();
}

void MainGrid::showDigitStyles() {
  const std::vector<CellParts>& parts = cellParts();
  // The list stays empty until all the rows are there, and indexing it below would then run past
  // its end.
  if (parts.empty()) return;
  const CellMarks clashes = clashingCells(board_.gridValues);
  const FocusMarks focus = focusMarks(board_.gridValues, focus_);
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const CellParts& cell = parts[r * kGridSize + c];
      if (cell.digit != nullptr) cell.digit->setInk(inkOf(digitStyleAt(board_, clashes, r, c)));
      if (cell.fill != nullptr) {
        cell.fill->setTint(tintOf(focus[r][c]));
        cell.fill->setOutline(outlineOf(focus[r][c]));
      }
      showNotes(r, c, cell);
    }
  }
}

void MainGrid::showNotes(std::size_t row, std::size_t column, const CellParts& parts) {
  const CellNotes notes = board_.notes[row][column];
  // A cell that has never held a note equals the empty starting value and leaves here, so its note
  // objects are not made.
  if (notes == notesShown_[row][column] || parts.cell == nullptr) return;
  const std::array<GameObject*, 9>& objects = parts.cell->madeNoteObjects();
  for (std::int32_t digit = 1; digit <= 9; ++digit) {
    GameObject* note = objects[static_cast<std::size_t>(digit - 1)];
    if (note != nullptr) note->setActive((notes & noteBit(digit)) != 0);
  }
  notesShown_[row][column] = notes;
}

const std::vector<MainGrid::CellParts>& MainGrid::cellParts() {
  // Once filled, the list is returned as it stands, so the rows and their cells must be complete
  // before the first call that finds enough rows.
  if (!parts_.empty() || rowObjArr.size() < kGridSize) return parts_;
  // Sized in full first, so a missing row or cell leaves null pointers in its own entry and the
  // others keep their place at r * kGridSize + c.
  parts_.resize(kGridSize * kGridSize);
  for (std::size_t r = 0; r < kGridSize; ++r) {
    const SubGrid* row = rowAt(static_cast<std::int32_t>(r));
    for (std::size_t c = 0; c < kGridSize && row != nullptr; ++c) {
      GridElement* cell = row->cellAt(static_cast<std::int32_t>(c));
      if (cell == nullptr) continue;
      parts_[r * kGridSize + c] = {cell, componentOf<PictureSlot>(cell->myChild),
                                   cell->gameObject().getComponent<MaterialSlot>()};
    }
  }
  return parts_;
}

void MainGrid::setUpCell(const MyPosTuple& tuple) const {
  if (SubGrid* row = rowAt(tuple.x())) {
    row->setUpSubGridMyChildArr(tuple.y(), board_.gridValues[tuple.x()][tuple.y()]);
  }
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

}  // namespace tapgrid::sudoku
