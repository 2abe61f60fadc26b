// The N-queens play board.
#include "n_queens/n_queen_main_grid.h"

#include <string>

#include "framework/board_fit.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_grid_element.h"

namespace tapgrid::n_queens {

namespace {

// Keeps a logical board of values and counters in step with the cell objects that draw it.
// Creation replaces both and ties each cell to its position. After that, a change is made on the
// logical board first and the cells are redrawn from it. Placing, undoing and restoring queens all
// go through one marking method and differ in the values passed.
std::string cellName(const MyPosTuple& pos) {
  return "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
}

}  // namespace

void N_Queen_MainGrid::createNqueenGrid(std::int32_t boardSize) {
  myGridElementArr = {};
  board_ = QueenBoard(boardSize);
  if (boardSize <= 0) return;
  GameObject& object = gameObject();
  clearBoardTransform(object);
  myGridElementArr = layoutGrid(
      scene(), gridElement, object, boardSize, N_Queen_Constants::bounds,
      N_Queen_Constants::gridSpace, 0.0f, [this](GameObject& cell, const MyPosTuple& pos) {
        cell.setName(cellName(pos));
        auto* element = cell.getComponent<N_Queen_GridElement>();
        if (element == nullptr) return;
        if (element->myChild != nullptr) element->myChild->setName(cellName(pos) + "_Queen");
        // These links come before the value update, which writes through mainGrid at the cell's
        // position. Without setMyPos every cell would act on (0, 0).
        element->mainGrid = this;
        element->setGameManager(gameManager);
        element->setMyPos(pos);
        element->updateTotalTimeUpdatedValue(N_Queen_Constants::emptyGridValue);
      });
  fitBoardInto(object,
               boardExtent(N_Queen_Constants::bounds, boardSize, N_Queen_Constants::gridSpace),
               area);
}

void N_Queen_MainGrid::resetGrid(std::int32_t /*boardSize*/) {
  // The state is reset first because setMyMaterial reads it back from the board.
  board_.resetGrid();
  for (const auto& row : myGridElementArr) {
    for (GameObject* cell : row) {
      if (auto* element = cell->getComponent<N_Queen_GridElement>()) element->setMyMaterial();
    }
  }
}

void N_Queen_MainGrid::updateAllGridElementsForSelectedElement(const MyPosTuple& tuple,
                                                               std::int32_t /*boardSize*/,
                                                               std::int32_t otherElementsValue,
                                                               std::int32_t clickedElementValue) {
  const auto changed = board_.updateAllGridElementsForSelectedElement(tuple, otherElementsValue,
                                                                      clickedElementValue);
  for (const MyPosTuple& pos : changed) {
    if (N_Queen_GridElement* element = cellAt(pos)) element->setMyMaterial();
  }
}

void N_Queen_MainGrid::showPlacement(const QueenPlacement& shown, const QueenPlacement& next) {
  // Length of the shared start. From A, B, C to A, B, D it is 2, so C is unmarked and D marked;
  // from an empty placement it is 0 and every queen in next is marked.
  std::size_t common = 0;
  while (common < shown.size() && common < next.size() && shown[common].x() == next[common].x() &&
         shown[common].y() == next[common].y()) {
    ++common;
  }
  // Counts down from the size and reads i - 1, so the unsigned index cannot wrap below zero.
  for (std::size_t i = shown.size(); i > common; --i) {
    updateAllGridElementsForSelectedElement(shown[i - 1], board_.size(),
                                            N_Queen_Constants::emptyGridValue,
                                            N_Queen_Constants::emptyGridValue);
  }
  for (std::size_t i = common; i < next.size(); ++i) {
    updateAllGridElementsForSelectedElement(next[i], board_.size(),
                                            N_Queen_Constants::filledGridValue,
                                            N_Queen_Constants::queenGridValue);
  }
}

N_Queen_GridElement* N_Queen_MainGrid::cellAt(const MyPosTuple& pos) const {
  if (!board_.contains(pos)) return nullptr;
  const auto row = static_cast<std::size_t>(pos.x());
  const auto column = static_cast<std::size_t>(pos.y());
  // During layout the board already has its size while this array is still empty, so the range
  // test gives none instead of reading past the end.
  if (row >= myGridElementArr.size() || column >= myGridElementArr[row].size()) return nullptr;
  return myGridElementArr[row][column]->getComponent<N_Queen_GridElement>();
}

}  // namespace tapgrid::n_queens
