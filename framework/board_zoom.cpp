// Tap to zoom a fine board, tap again to act.
#include "framework/board_zoom.h"

#include <algorithm>
#include <cmath>

#include "framework/press_animation.h"
#include "platform/game_context.h"
#include "platform/key_names.h"
#include "platform/viewport.h"
#include "platform/visuals.h"

namespace tapgrid {

namespace {

// Over the cells (under a hint board), taking the tap that would otherwise act unseen.
class ZoomShield final : public Component {
 public:
  explicit ZoomShield(BoardZoom& zoom) : zoom_(&zoom) {}
  void onTap() override {
    // Without a tap point the zoom goes in around the shield's own centre.
    const auto point = context().tapPoint();
    const Vec3 centre = gameObject().worldPosition();
    zoom_->zoomAt(point ? point->x : centre.x, point ? point->y : centre.y);
  }

 private:
  BoardZoom* zoom_;
};

// Around the zoomed board: a tap there returns, as "Zoom out" does.
class ZoomReturn final : public Component {
 public:
  explicit ZoomReturn(BoardZoom& zoom) : zoom_(&zoom) {}
  void onTap() override { zoom_->zoomOut(); }

 private:
  BoardZoom* zoom_;
};

class ZoomOutButton final : public Tappable {
 public:
  explicit ZoomOutButton(BoardZoom& zoom) : Tappable({-0.05f, 0.1f, 0.0f}), zoom_(&zoom) {}

 private:
  void pressAction() override { zoom_->zoomOut(); }
  BoardZoom* zoom_;
};

// Walks the object and its children depth first, handing the smallest side found so far down and
// back up. A cell counts by its shorter side: 60 by 35 pixels counts as 35. Cells that are not
// tappable or not in play are left out, though their children are still visited.
float smallestCell(const GameObject& object, const Viewport& view, float smallest) {
  if (object.tappable() && object.name().rfind("Cell_", 0) == 0 && object.activeInHierarchy()) {
    const PixelRect rect = screenRect(view, object);
    smallest = std::min(smallest, std::min(rect.width, rect.height));
  }
  for (const GameObject* child : object.children()) {
    if (!child->destroyed()) smallest = smallestCell(*child, view, smallest);
  }
  return smallest;
}

constexpr float kButtonWidth = 2.6f;
constexpr float kButtonHeight = 0.8f;

}  // namespace

// 1e9 stands for no cell found and comes back as 0, which zoomAt and update both test before they
// use the size.
float BoardZoom::cellPixels() const {
  const float smallest = smallestCell(*panel_, context().view(), 1e9f);
  return smallest < 1e9f ? smallest : 0.0f;
}

// The state lives in the scene's Arrangement and is looked up on each call, so no flag here can
// drift from it. With no arrangement the board counts as not zoomed.
bool BoardZoom::zoomed() const {
  const GameObject* object = scene().find(kArrangementName);
  const auto* arrangement = object ? object->getComponent<Arrangement>() : nullptr;
  return arrangement != nullptr && arrangement->zoomed();
}

void BoardZoom::zoomAt(float sceneX, float sceneY) {
  const float cell = cellPixels();
  // Stops a division by zero on a board with no cell shown. Otherwise cells of 30 pixels ask for a
  // zoom of 48 / 30 = 1.6.
  if (!(cell > 0.0f)) return;
  arrangementOf(scene()).zoomIn(*panel_, kZoomedCellPixels / cell, sceneX, sceneY);
  update();
}

void BoardZoom::zoomOut() {
  arrangementOf(scene()).zoomOut();
  update();
}

bool BoardZoom::onKey(const std::string& key) {
  // Escape is claimed only while zoomed; at any other time the answer is false and nothing
  // changes.
  if (key != kKeyEscape || !zoomed()) return false;
  zoomOut();
  return true;
}

void BoardZoom::update() {
  const bool isZoomed = zoomed();
  // The shield's test below is strict: cells of 39 pixels are shielded, cells of exactly 40 are
  // not.
  const float cell = cellPixels();
  // A mouse aims at the smallest cells; a finger gets the zoom.
  shield_->setActive(context().touchScreen() && !isZoomed && cell > 0.0f &&
                     cell < kZoomBelowPixels);
  backdrop_->setActive(isZoomed);
  zoomOut_->setActive(isZoomed);
  if (!isZoomed) return;
  // The backdrop covers the output; the button stands in the safe area's top right corner.
  const Viewport& view = context().view();
  const SceneRect shown = view.visible();
  backdrop_->setLocalPosition({shown.centreX, shown.centreY, backdrop_->localPosition().z});
  backdrop_->setLocalScale({shown.width + 1.0f, shown.height + 1.0f, 1.0f});
  const SceneRect safe = view.safe();
  // Scene units per output pixel, or 0 when the view gives no scale; the button then keeps its
  // plain size and gets no margin.
  const float units = view.pixelsPerUnit() > 0.0f ? 1.0f / view.pixelsPerUnit() : 0.0f;
  // Enlarges the button until its height reaches kControlPixels on the output, and never shrinks
  // it. At 40 pixels a unit the plain button is 0.8 * 40 = 32 pixels high.
  const float scale = std::max(1.0f, kControlPixels * units / kButtonHeight);
  const float margin = 10.0f * units;
  zoomOut_->setLocalScale({kButtonWidth * scale, kButtonHeight * scale, 1.0f});
  zoomOut_->setLocalPosition(
      {safe.centreX + safe.width * 0.5f - margin - kButtonWidth * scale * 0.5f,
       safe.centreY + safe.height * 0.5f - margin - kButtonHeight * scale * 0.5f,
       zoomOut_->localPosition().z});
}

BoardZoom& addBoardZoom(Scene& scene, GameObject& boardPanel, Box board, const AccentLooks& looks) {
  GameObject& shield = scene.createObject("ZoomShield", &boardPanel);
  shield.setLocalPosition({board.x, board.y, -0.5f});
  shield.setLocalScale({board.width, board.height, 1.0f});
  shield.setTappable(true);
  shield.setTag(kTapGuardTag);
  GameObject& backdrop = addPanel(scene, "ZoomBackdrop", {0.0f, 0.0f, 1.0f, 1.0f, -4.0f},
                                  looks::kBackground, nullptr, 0.0f);
  backdrop.setTappable(true);
  GameObject& button =
      addPanel(scene, "Button_ZoomOut", {0.0f, 0.0f, 1.0f, 1.0f, -10.0f}, looks.quiet.material);
  button.setTappable(true);
  button.addComponent<TextLabel>("Zoom out",
                                 textStyle(0.42f, looks.quiet.caption, TextAlign::Centre, true));
  GameObject& object = scene.createObject("BoardZoom");
  // The zoom takes references to the shield, the backdrop and the button, so those are made first;
  // their tap components need the zoom in turn and are added after it.
  auto& zoom = object.addComponent<BoardZoom>(boardPanel, shield, backdrop, button);
  shield.addComponent<ZoomShield>(zoom);
  backdrop.addComponent<ZoomReturn>(zoom);
  button.addComponent<ZoomOutButton>(zoom);
  // All three start switched off; update(), run from start(), turns on what the view calls for.
  shield.setActive(false);
  backdrop.setActive(false);
  button.setActive(false);
  return zoom;
}

}  // namespace tapgrid
