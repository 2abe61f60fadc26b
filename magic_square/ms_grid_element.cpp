// One magic-square cell.
#include "magic_square/ms_grid_element.h"

#include <string>

#include "magic_square/ms_constants.h"
#include "magic_square/ms_manager.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

void MS_GridElement::setMySymbol() {
  auto* label = myChild != nullptr ? myChild->getComponent<TextLabel>() : nullptr;
  if (label == nullptr) return;
  TextStyle style = label->style();
  style.color = *namedColor(isTouchable ? "white" : "black");
  label->setStyle(style);
  label->setText(myVal == MS_Constants::emptyGridValue ? std::string() : std::to_string(myVal));
  const std::string& fill = isTouchable ? openMaterial : hintMaterial;
  auto* slot = gameObject().getComponent<MaterialSlot>();
  if (slot != nullptr && !fill.empty()) slot->setMaterial(fill);
}

void MS_GridElement::setMyValue(std::int32_t temp) {
  myVal = temp;
  setMySymbol();
}

void MS_GridElement::setMyValueForHint(std::int32_t temp) {
  isTouchable = false;
  myVal = temp;
  setMySymbol();
}

void MS_GridElement::resetElement(std::int32_t val) {
  // Touchable first, so the label takes the colour of the state it is left in.
  isTouchable = true;
  myVal = val;
  setMySymbol();
}

void MS_GridElement::pressAction() {
  withController([this](MS_Manager& manager) { manager.gridElementCLicked(myPos, myVal); });
}

}  // namespace tapgrid::magic_square
