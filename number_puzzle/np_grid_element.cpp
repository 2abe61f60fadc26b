// One cell of the sliding puzzle.
#include "number_puzzle/np_grid_element.h"

#include "number_puzzle/np_constants.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "platform/game_context.h"
#include "platform/visuals.h"

namespace tapgrid::number_puzzle {

// Shows one cell's value and moves its number, while the board stays the source of that value. A
// press passes the cell's position to the manager, and `getMyValue` reads back through the grid.
// Movements are routines that displace only the label child, so value and position stay as they
// are.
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

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr int kSlideSteps = 6;
constexpr float kShakeStep = 0.04f;
constexpr float kShakeOffset = 0.12f;  // scene units

// Puts the number back where it rests, also when a movement is stopped early.
class NumberAtRest {
 public:
  NumberAtRest(GameObject& number, Vec3 rest) : number_(number), rest_(rest) {}
  // A copy would run the destructor a second time and snap the number back in the middle of a
  // movement.
  NumberAtRest(const NumberAtRest&) = delete;
  NumberAtRest& operator=(const NumberAtRest&) = delete;
  ~NumberAtRest() { number_.setLocalPosition(rest_); }

 private:
  GameObject& number_;
  Vec3 rest_;
};

}  // namespace

Vec3 NP_GridElement::numberRest() {
  // Taken once, because a movement begun while the label is displaced would otherwise record that
  // place as the rest.
  if (!numberRest_) numberRest_ = myChild->localPosition();
  return *numberRest_;
}

void NP_GridElement::slideNumberFrom(const Vec3& worldFrom) {
  if (myChild == nullptr || context().reducedMotion()) return;
  const Vec3 here = gameObject().worldPosition();
  // The offset points back to the old cell: coming from x 1 to a cell at x 2 gives -1, so the
  // number starts over its old place.
  gameObject().startRoutine(slide({worldFrom.x - here.x, worldFrom.y - here.y, 0.0f}));
}

void NP_GridElement::nudge() {
  if (myChild == nullptr || context().reducedMotion()) return;
  gameObject().startRoutine(shake());
}

// Offsets are in scene units; the number's local space is the cell's, scaled.
Routine NP_GridElement::slide(Vec3 offset) {
  const Vec3 rest = numberRest();
  NumberAtRest atRest(*myChild, rest);
  const Vec3 scale = gameObject().worldScale();
  for (int step = 0; step < kSlideSteps; ++step) {
    // The share falls from 1 to 1/6 and does not reach 0; `atRest` makes the last step when the
    // routine ends. With offset 1.2 and scale 0.6 the number starts 2 local units away.
    const float left = 1.0f - static_cast<float>(step) / kSlideSteps;
    myChild->setLocalPosition(
        {rest.x + offset.x * left / scale.x, rest.y + offset.y * left / scale.y, rest.z});
    co_await wait(kSlideSeconds / kSlideSteps);
  }
}

Routine NP_GridElement::shake() {
  const Vec3 rest = numberRest();
  NumberAtRest atRest(*myChild, rest);
  // On a cell of scale 0.6 this is 0.2 local units, so the number goes to +0.2, -0.2, +0.1 and 0.
  const float dx = kShakeOffset / gameObject().worldScale().x;
  for (const float share : {1.0f, -1.0f, 0.5f, 0.0f}) {
    myChild->setLocalPosition({rest.x + dx * share, rest.y, rest.z});
    co_await wait(kShakeStep);
  }
}

void nameCell(NP_GridElement& cell, const MyPosTuple& pos) {
  const std::string name = "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
  cell.gameObject().setName(name);
  if (cell.myChild != nullptr) cell.myChild->setName(name + "_Number");
}

}  // namespace tapgrid::number_puzzle
