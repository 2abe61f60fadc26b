// One cell of the N-queens board.
#include "n_queens/n_queen_grid_element.h"

#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_main_grid.h"
#include "n_queens/n_queen_manager.h"
#include "platform/visuals.h"

namespace tapgrid::n_queens {

// Joins one cell's view to the board that owns its state. A value change is sent to the board by
// position, and the cell is then redrawn from what the board holds, so no second copy of the value
// can drift. Taps go the other way, to the manager, which decides what happens. The board, manager
// and position have to be set before the first value change.
void N_Queen_GridElement::setGameManager(GameObject* temp) {
  gameManager = temp;
  resourceManager = componentOf<N_Queen_Resource_Manager>(temp);
}

void N_Queen_GridElement::updateTotalTimeUpdatedValue(std::int32_t temp) {
  if (mainGrid != nullptr) mainGrid->markCell(myPos, temp);
  setMyMaterial();
}

void N_Queen_GridElement::resetElement(std::int32_t temp) {
  if (mainGrid != nullptr) mainGrid->resetCell(myPos, temp);
  setMyMaterial();
}

void N_Queen_GridElement::setMyMaterial() {
  const std::int32_t value = getMyValue();
  // Without a slot or a resource manager the material is skipped, yet the queen picture below is
  // still updated.
  if (auto* slot = gameObject().getComponent<MaterialSlot>(); slot != nullptr && resourceManager) {
    slot->setMaterial(value == N_Queen_Constants::emptyGridValue
                          ? resourceManager->emptyCellMaterial
                          : resourceManager->filledCellMaterial);
  }
  if (myChild != nullptr) myChild->setActive(value == N_Queen_Constants::queenGridValue);
}

std::int32_t N_Queen_GridElement::getMyValue() const {
  // A cell with no board reads as empty, and so counts as clickable.
  return mainGrid != nullptr ? mainGrid->cellState(myPos).myVal : N_Queen_Constants::emptyGridValue;
}

std::int32_t N_Queen_GridElement::getTotalTimesUpdated() const {
  return mainGrid != nullptr ? mainGrid->cellState(myPos).totalTimesUpdated : 0;
}

bool N_Queen_GridElement::getIsClickable() const {
  return getMyValue() == N_Queen_Constants::emptyGridValue;
}

void N_Queen_GridElement::tapRefused() {
  withController([this](N_Queen_Manager& manager) { manager.showAttackersOf(myPos); });
}

void N_Queen_GridElement::pressAction() {
  withController([this](N_Queen_Manager& manager) { manager.gridElementCLicked(myPos); });
}

}  // namespace tapgrid::n_queens
