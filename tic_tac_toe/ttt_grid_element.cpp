// One tic-tac-toe cell.
#include "tic_tac_toe/ttt_grid_element.h"

#include "platform/color_text.h"
#include "platform/visuals.h"
#include "tic_tac_toe/ttt_constants.h"
#include "tic_tac_toe/ttt_manager.h"

namespace tapgrid::tic_tac_toe {

namespace {
// The red of the winning symbols: 4.4:1 on the white cells.
constexpr Rgb kWinOutline{0xd6, 0x33, 0x2f};
}  // namespace

// Has to run before the cell shows its value: getMyValue, setMySymbol and acceptsTap look the
// controller up through gameManager on each call.
void TTT_GridElement::setGameManager(GameObject* temp) {
  gameManager = temp;
  resourceManager = componentOf<TTT_ResourceManager>(temp);
}

std::int32_t TTT_GridElement::getMyValue() const {
  const TTT_Manager* manager = controllerOf<TTT_Manager>(gameManager);
  return manager != nullptr ? manager->valueAt(myPos) : TTT_Constants::emptyGridValue;
}

// Asks only whether the cell is empty; acceptsTap adds whether the match still takes moves.
bool TTT_GridElement::getIsClickable() const {
  return getMyValue() == TTT_Constants::emptyGridValue;
}

void TTT_GridElement::setMySymbol() {
  if (myChild == nullptr) return;
  if (auto* label = myChild->getComponent<TextLabel>()) {
    // The style is read, changed and set back whole, so its other settings survive; the player's
    // colour comes from the mark-up in the text.
    TextStyle style = label->style();
    style.color = *namedColor("white");
    label->setStyle(style);
  }
  const TTT_Manager* manager = controllerOf<TTT_Manager>(gameManager);
  const std::int32_t value = getMyValue();
  // The empty text also wipes a mark that an undo has taken back.
  showText(value == TTT_Constants::emptyGridValue || manager == nullptr
               ? std::string()
               : manager->getPlayerSymbol(value));
}

// The ring set here outlasts setMySymbol, which changes only the label; TTT_MainGrid::showLastMark
// takes it off.
void TTT_GridElement::setForWinStreak() {
  const TTT_Manager* manager = controllerOf<TTT_Manager>(gameManager);
  if (manager == nullptr || getIsClickable()) return;
  showText(colorTagged(manager->getPlayerSymbolWithoutColor(getMyValue()), "red"));
  // Ringed as well, so the line reads without its colour.
  if (auto* slot = gameObject().getComponent<MaterialSlot>()) slot->setOutline(kWinOutline);
}

bool TTT_GridElement::acceptsTap() const {
  const TTT_Manager* manager = controllerOf<TTT_Manager>(gameManager);
  return getIsClickable() && (manager == nullptr || manager->takesMoves());
}

// Sends only the position: the controller changes the match and then has the cells repainted.
void TTT_GridElement::pressAction() {
  withController([this](TTT_Manager& manager) { manager.gridElementCLicked(myPos); });
}

void TTT_GridElement::showText(std::string text) const {
  if (myChild == nullptr) return;
  if (auto* label = myChild->getComponent<TextLabel>()) label->setText(std::move(text));
}

}  // namespace tapgrid::tic_tac_toe
