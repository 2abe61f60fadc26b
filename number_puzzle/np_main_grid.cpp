// The sliding-puzzle board.
#include "number_puzzle/np_main_grid.h"

#include "framework/grid_layout.h"
#include "number_puzzle/np_constants.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

void NP_MainGrid::createNpGrid(int boardSize) {
  for (const auto& row : myGridElementArr) {
    for (NP_GridElement* cell : row) scene().destroy(cell->gameObject());
  }
  myGridElementArr.clear();
  values = emptyTileGrid(boardSize);
  bool complete = true;
  layoutGrid(scene(), gridElement, gameObject(), boardSize, NP_Constants::bounds,
             NP_Constants::gridSpace, 0.0f, [&](GameObject& object, const MyPosTuple& pos) {
               if (pos.y() == 0) myGridElementArr.emplace_back();
               auto* cell = object.getComponent<NP_GridElement>();
               if (cell == nullptr) {
                 complete = false;
                 return;
               }
               myGridElementArr.back().push_back(cell);
               cell->setGameManager(gameManager);
               cell->setMyValue(NP_Constants::emptyGridValue);
               cell->setMyPos(pos);
               nameCell(*cell, pos);
             });
  // A template without the cell view leaves nothing to show the values: no board.
  if (!complete) {
    myGridElementArr.clear();
    values.clear();
  }
}

void NP_MainGrid::fillValue(int /*boardSize*/) {
  if (builtSize() == 0) return;
  values = number_puzzle::fillValue(builtSize(), context().random());
  showAll();
}

std::optional<MyPosTuple> NP_MainGrid::isValidMove(const MyPosTuple& pos, int /*boardSize*/) {
  const std::optional<MyPosTuple> target = emptyNeighbour(values, pos);
  NP_GridElement* tapped = elementAt(pos);
  if (target) {
    swapValues(pos, *target);
    ++slides;
    NP_GridElement* hole = elementAt(*target);
    if (tapped != nullptr && hole != nullptr) {
      hole->slideNumberFrom(tapped->gameObject().worldPosition());
    }
  } else if (tapped != nullptr) {
    tapped->nudge();
  }
  return target;
}

void NP_MainGrid::swapValues(const MyPosTuple& pos1, const MyPosTuple& pos2) {
  number_puzzle::swapValues(values, pos1, pos2);
  if (!isOnBoard(values, pos1) || !isOnBoard(values, pos2)) return;
  showCell(pos1);
  showCell(pos2);
}

NP_GridElement* NP_MainGrid::elementAt(const MyPosTuple& pos) const {
  if (pos.x() < 0 || pos.y() < 0) return nullptr;
  const auto row = static_cast<std::size_t>(pos.x());
  const auto column = static_cast<std::size_t>(pos.y());
  if (row >= myGridElementArr.size() || column >= myGridElementArr[row].size()) return nullptr;
  return myGridElementArr[row][column];
}

bool NP_MainGrid::verifySolution(int /*boardSize*/) const {
  return number_puzzle::verifySolution(values);
}

void NP_MainGrid::showCell(const MyPosTuple& pos) {
  const auto row = static_cast<std::size_t>(pos.x());
  const auto column = static_cast<std::size_t>(pos.y());
  myGridElementArr[row][column]->setMyValue(values[row][column]);
}

void NP_MainGrid::showAll() {
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values[i].size(); ++j) {
      showCell(MyPosTuple(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)));
    }
  }
}

}  // namespace tapgrid::number_puzzle
