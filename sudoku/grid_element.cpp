// One Sudoku cell.
#include "sudoku/grid_element.h"

#include "platform/visuals.h"
#include "sudoku/main_grid.h"
#include "sudoku/sudoku_manager.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {

void GridElement::start() {
  resourceManager = findResorceManager(scene());
  ManagedTappable::start();
}

// Shows a number without storing it: getMyValue() reads the grid, not this picture. The manager is
// looked up again here, so a call before start() can still find it; a failed lookup keeps the
// earlier pointer.
void GridElement::setMyValue(std::int32_t temp) {
  if (ResorceManager* found = findResorceManager(scene())) resourceManager = found;
  PictureSlot* picture = myChild != nullptr ? myChild->getComponent<PictureSlot>() : nullptr;
  if (picture == nullptr) return;
  if (temp < 1) {
    picture->clear();
  } else if (resourceManager != nullptr) {
    picture->setPicture(resourceManager->getNumericSprite(temp));
  }
}

void GridElement::setMyMaterial() {
  auto* slot = gameObject().getComponent<MaterialSlot>();
  if (slot == nullptr || resourceManager == nullptr) return;
  // Both tests are needed: a cell that takes no entries but holds no number gets the empty
  // material.
  const bool given = !getIsClickable() && getMyValue() >= 1;
  slot->setMaterial(given ? resourceManager->preFilledCellMaterial
                          : resourceManager->emptyCellMaterial);
}

// Built on first use. The first slot stands for all nine, so addNotes has to fill it or it runs
// again on the next call.
const std::array<GameObject*, 9>& GridElement::madeNoteObjects() {
  if (noteObjects[0] == nullptr && addNotes) addNotes(*this);
  return noteObjects;
}

std::int32_t GridElement::getMyValue() const {
  if (mainGrid == nullptr || !onBoard(myPos)) return kEmptyGridValue;
  return mainGrid->getGrid()[myPos.x()][myPos.y()];
}

// A cell without a grid counts as clickable, so setMyMaterial() gives it the empty look.
bool GridElement::getIsClickable() const {
  return mainGrid == nullptr || takesEntries(mainGrid->board(), myPos);
}

void GridElement::pressAction() {
  // A hint may have made this cell a given while its press ran: givens take no entries.
  if (!getIsClickable()) return;
  withController([this](SudokuManager& manager) { manager.openOptionPanel(myPos); });
}

}  // namespace tapgrid::sudoku
