// The sliding-puzzle board view.
#include "number_puzzle/np_main_grid.h"

#include "framework/grid_layout.h"
#include "number_puzzle/np_constants.h"

namespace tapgrid::number_puzzle {

// Builds the board's cells and keeps them in step with the board values, which it reads through
// `board_`. `createNpGrid` removes the earlier cells and lays out new ones that show the hole, so
// `showBoard` or `showChanges` must follow to put numbers on them. Slides and nudges look up a
// cell and leave the movement to it. In positions, x is the row and y the column.
void NP_MainGrid::createNpGrid(int boardSize) {
  for (const auto& row : myGridElementArr) {
    for (NP_GridElement* cell : row) scene().destroy(cell->gameObject());
  }
  myGridElementArr.clear();
  bool complete = true;
  layoutGrid(scene(), gridElement, gameObject(), boardSize, NP_Constants::bounds,
             NP_Constants::gridSpace, 0.0f, [&](GameObject& object, const MyPosTuple& pos) {
               // Column 0 opens a new row, so this relies on the layout visiting the cells row by
               // row.
               if (pos.y() == 0) myGridElementArr.emplace_back();
               auto* cell = object.getComponent<NP_GridElement>();
               if (cell == nullptr) {
                 complete = false;
                 return;
               }
               myGridElementArr.back().push_back(cell);
               cell->setGameManager(gameManager);
               cell->mainGrid = this;
               cell->setMyValue(NP_Constants::emptyGridValue);
               cell->setMyPos(pos);
               nameCell(*cell, pos);
             });
  // A skipped cell would shift the later ones in its row to wrong columns, so the whole array is
  // dropped and the show methods then find no rows.
  if (!complete) myGridElementArr.clear();
}

void NP_MainGrid::showBoard(const TileGrid& board) {
  for (std::size_t i = 0; i < board.size() && i < myGridElementArr.size(); ++i) {
    for (std::size_t j = 0; j < board[i].size(); ++j) showCell(i, j, board[i][j]);
  }
}

void NP_MainGrid::showSlide(const MyPosTuple& from, const MyPosTuple& to) {
  // The cell at `to` plays the movement, since its label carries the number after the slide.
  NP_GridElement* moved = elementAt(to);
  const NP_GridElement* origin = elementAt(from);
  if (moved != nullptr && origin != nullptr) {
    moved->slideNumberFrom(origin->gameObject().worldPosition());
  }
}

void NP_MainGrid::nudge(const MyPosTuple& pos) {
  if (NP_GridElement* tapped = elementAt(pos)) tapped->nudge();
}

NP_GridElement* NP_MainGrid::elementAt(const MyPosTuple& pos) const {
  if (pos.x() < 0 || pos.y() < 0) return nullptr;
  const auto row = static_cast<std::size_t>(pos.x());
  const auto column = static_cast<std::size_t>(pos.y());
  if (row >= myGridElementArr.size() || column >= myGridElementArr[row].size()) return nullptr;
  return myGridElementArr[row][column];
}

void NP_MainGrid::showChanges(const TileGrid& before, const TileGrid& after) {
  for (std::size_t i = 0; i < after.size() && i < myGridElementArr.size(); ++i) {
    for (std::size_t j = 0; j < after[i].size(); ++j) {
      // A place that `before` does not have counts as changed, so an empty `before` draws the
      // whole board, while a single slide redraws just the two swapped cells.
      const bool same = i < before.size() && j < before[i].size() && before[i][j] == after[i][j];
      if (!same) showCell(i, j, after[i][j]);
    }
  }
}

std::int32_t NP_MainGrid::valueAt(const MyPosTuple& pos) const {
  if (!board_) return NP_Constants::emptyGridValue;
  const TileGrid& board = board_();
  if (!isOnBoard(board, pos)) return NP_Constants::emptyGridValue;
  return board[static_cast<std::size_t>(pos.x())][static_cast<std::size_t>(pos.y())];
}

void NP_MainGrid::showCell(std::size_t row, std::size_t column, std::int32_t value) {
  // `row` must already be in range, which the callers' loops ensure; only the column is checked
  // here.
  if (column < myGridElementArr[row].size()) myGridElementArr[row][column]->setMyValue(value);
}

}  // namespace tapgrid::number_puzzle
