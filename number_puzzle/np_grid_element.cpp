// One cell of the sliding puzzle.
#include "number_puzzle/np_grid_element.h"

#include "number_puzzle/np_constants.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "platform/visuals.h"

namespace tapgrid::number_puzzle {

void NP_GridElement::setMyValue(std::int32_t temp) {
  const bool hole = temp == NP_Constants::emptyGridValue;
  if (auto* label = myChild != nullptr ? myChild->getComponent<TextLabel>() : nullptr) {
    TextStyle style = label->style();
    style.color = Rgb{0xff, 0xff, 0xff};
    label->setStyle(style);
    label->setText(hole ? std::string() : std::to_string(temp));
  }
  const std::string& material = hole ? looks_.hole : looks_.tile;
  auto* slot = gameObject().getComponent<MaterialSlot>();
  if (slot != nullptr && !material.empty()) slot->setMaterial(material);
}

std::int32_t NP_GridElement::getMyValue() const {
  return mainGrid != nullptr ? mainGrid->valueAt(myPos) : NP_Constants::emptyGridValue;
}

void NP_GridElement::pressAction() {
  withController([this](NP_Manager& manager) { manager.gridElementCLicked(myPos); });
}

void nameCell(NP_GridElement& cell, const MyPosTuple& pos) {
  const std::string name = "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
  cell.gameObject().setName(name);
  if (cell.myChild != nullptr) cell.myChild->setName(name + "_Number");
}

}  // namespace tapgrid::number_puzzle
