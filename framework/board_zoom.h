// Boards too fine for a finger: on a touch screen the first tap zooms the board in around
// the finger, so its cells are large enough, and the next tap acts; "Zoom out", Escape or a
// tap beside the board returns. A tap never acts on a cell it could not aim at; keys and the
// mouse are left alone.
#pragma once

#include "framework/arrangement.h"
#include "framework/scene_kit.h"
#include "platform/component.h"

namespace tapgrid {

// Cells shown smaller than this on the output zoom in first.
inline constexpr float kZoomBelowPixels = 40.0f;
// What a zoomed board's cells get.
inline constexpr float kZoomedCellPixels = 48.0f;

class BoardZoom : public Component {
 public:
  BoardZoom(GameObject& boardPanel, GameObject& shield, GameObject& backdrop, GameObject& zoomOut)
      : panel_(&boardPanel), shield_(&shield), backdrop_(&backdrop), zoomOut_(&zoomOut) {}

  void start() override { update(); }
  void onViewChanged() override { update(); }
  bool onKey(const std::string& key) override;

  // A tap on the board while it zooms: in around the tap.
  void zoomAt(float sceneX, float sceneY);
  void zoomOut();
  bool zoomed() const;

 private:
  // The smallest cell of the board as shown now, in output pixels; 0 with no cell.
  float cellPixels() const;
  void update();

  GameObject* panel_;
  GameObject* shield_;
  GameObject* backdrop_;
  GameObject* zoomOut_;
};

// Adds the zoom to a board's panel: `board` is the board's box in the stage's units.
BoardZoom& addBoardZoom(Scene& scene, GameObject& boardPanel, Box board, const AccentLooks& looks);

}  // namespace tapgrid
