// One magic-square cell.
#include "magic_square/ms_grid_element.h"

#include <string>

#include "magic_square/ms_board.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

// Draws a cell from the board and turns its taps into calls on the controller. Nothing is cached
// here: the number and the touchable state are read through mainGrid at each redraw, and the
// setters write to mainGrid, which then calls setMySymbol on the cells. A setter therefore does no
// drawing itself, and a cell without a board counts as empty and touchable.
void MS_GridElement::setMySymbol() {
  auto* label = myChild != nullptr ? myChild->getComponent<TextLabel>() : nullptr;
  if (label == nullptr) return;
  const bool touchable = getIsTouchable();
  const std::int32_t myVal = getMyValue();
  TextStyle style = label->style();
  style.color = *namedColor(touchable ? "white" : "black");
  label->setStyle(style);
  label->setText(myVal == MS_Constants::emptyGridValue ? std::string() : std::to_string(myVal));
  const std::string& fill = touchable ? openMaterial : hintMaterial;
  auto* slot = gameObject().getComponent<MaterialSlot>();
  if (slot != nullptr && !fill.empty()) slot->setMaterial(fill);
}

std::int32_t MS_GridElement::getMyValue() const {
  return mainGrid != nullptr ? mainGrid->valueAt(myPos) : MS_Constants::emptyGridValue;
}

bool MS_GridElement::getIsTouchable() const {
  return mainGrid == nullptr || !mainGrid->isHintedCell(myPos);
}

void MS_GridElement::setMyValue(std::int32_t temp) {
  if (mainGrid != nullptr) mainGrid->updateSpecificGridElement(myPos, temp);
}

void MS_GridElement::setMyValueForHint(std::int32_t temp) {
  if (mainGrid != nullptr) mainGrid->updateSpecificGridElementForHint(myPos, temp);
}

void MS_GridElement::resetElement(std::int32_t val) {
  // withOpenCell works on a copy of the board; showBoard then takes the result over and redraws
  // the cells, since the hint flag may have changed along with the number.
  if (mainGrid != nullptr) mainGrid->showBoard(withOpenCell(mainGrid->board(), myPos, val));
}

void MS_GridElement::showPreview(std::string_view typed) {
  if (preview == nullptr) return;
  if (auto* label = preview->getComponent<TextLabel>()) label->setText(std::string(typed));
  preview->setActive(!typed.empty());
}

void MS_GridElement::pressAction() {
  const std::int32_t myVal = getMyValue();
  withController([this, myVal](MS_Manager& manager) { manager.gridElementCLicked(myPos, myVal); });
}

}  // namespace tapgrid::magic_square
