// One Sudoku cell.
#include "sudoku/grid_element.h"

#include "platform/visuals.h"
#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

void GridElement::start() {
  resourceManager = findResorceManager(scene());
  ManagedTappable::start();
}

void GridElement::setMyValue(std::int32_t temp) {
  if (ResorceManager* found = findResorceManager(scene())) resourceManager = found;
  myVal = temp;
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
  slot->setMaterial(myVal >= 1 ? resourceManager->preFilledCellMaterial
                               : resourceManager->emptyCellMaterial);
}

void GridElement::setIsClickable(bool temp) {
  isClickble = temp;
  setMyMaterial();
}

void GridElement::pressAction() {
  // A hint may have made this cell a given while its press ran: givens take no entries.
  if (!isClickble) return;
  withController([this](SudokuManager& manager) { manager.openOptionPanel(myPos); });
}

}  // namespace tapgrid::sudoku
