// The panels of a screen and how they are arranged for the output's real shape. A screen is
// built once in the 16:9 stage's scene units; its panels (title, information, buttons,
// board, picker, message) are container objects that are only moved and scaled, so the
// live scene can be arranged again at any time without losing anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/scene_kit.h"
#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/scene.h"

namespace tapgrid {

// What a panel holds decides its place in a stacked arrangement (in this order, top to
// bottom) and the size its controls need.
enum class PanelRole {
  title,        // the heading, an emblem
  info,         // labels, a tagline
  board,        // cells: at least 44 px where the output allows
  controls,     // buttons and keys: at least 48 px
  message,      // the result of a game
  note,         // a tip line
  overlay,      // a picker or keypad opened over the controls
  corner,       // a small button in the top-left corner
  cornerRight,  // one in the top-right corner
};

// How the panels stand: the 16:9 stage (scaled and spread, as built), the lead panel beside
// a column of the others (wide outputs too small for the stage), or one column (portrait).
enum class ArrangementKind { stage, split, stack };

// Output pixels a control and a board cell need at least.
inline constexpr float kControlPixels = 48.0f;
inline constexpr float kCellPixels = 44.0f;

class Arrangement : public Component {
 public:
  // A container object "Panel_<name>" for what lies in `natural` (the stage's scene units;
  // without it, what the panel's objects cover when it is first arranged); build the
  // panel's objects as its children, at their stage positions. The lead panel (the board,
  // or a menu's main buttons) takes the larger side.
  GameObject& addPanel(const std::string& name, PanelRole role,
                       std::optional<Box> natural = std::nullopt, bool lead = false);
  // A panel shown in `host`'s place instead of it (the steps of a menu, one at a time):
  // centred where the host is, as large as that place's width allows it.
  GameObject& addStandIn(const std::string& name, GameObject& host,
                         std::optional<Box> natural = std::nullopt);
  // A panel that laid itself out again for the output's shape: its new extent.
  void setNatural(GameObject& panel, Box natural);
  // An object parented elsewhere (so it hides with its parent) but placed with `panel`.
  void follow(GameObject& object, GameObject& panel);

  // Shows `panel` `factor` times larger around a scene point, in front of the others, until
  // zoomOut(); kept through re-arrangements, around the same point of the panel.
  void zoomIn(GameObject& panel, float factor, float sceneX, float sceneY);
  void zoomOut();
  bool zoomed() const { return zoom_.factor > 1.0f; }

  // Arranged once the new scene's objects have all started (the engine tells of the view
  // then), and at every change of the output.
  void onViewChanged() override { arrange(); }
  // Places every panel for the output now.
  void arrange();
  ArrangementKind kind() const { return kind_; }

 private:
  struct Panel {
    GameObject* object;
    PanelRole role;
    Box natural;
    bool lead;
    bool measured;
    std::size_t host;  // a stand-in's host; its own index otherwise
  };
  struct Follower {
    GameObject* object;
    std::size_t panel;
    bool captured = false;
    Vec3 naturalPosition{};
    Vec3 naturalScale{};
  };
  struct Placement {
    float scale = 1.0f;
    float x = 0.0f;  // the natural box's centre goes here
    float y = 0.0f;
    float room = 0.0f;  // the width the panel's place offers
  };
  using Placements = std::vector<Placement>;

  // The scale under which the panel's smallest control (cell) meets its size on the output.
  float neededScale(const Panel& panel, float unitsPerPixel) const;
  bool placeStage(const SceneRect& area, float unitsPerPixel, Placements& out) const;
  bool placeSplit(const SceneRect& area, float unitsPerPixel, bool floatMessage,
                  Placements& out) const;
  bool placeStack(const SceneRect& area, float unitsPerPixel, bool floatMessage,
                  Placements& out) const;
  void placeStandIns(float unitsPerPixel, Placements& out) const;
  void apply(const Placements& placements);

  struct Zoom {
    std::size_t panel = 0;
    float factor = 1.0f;
    float naturalX = 0.0f;  // the point zoomed around, in the panel's stage units
    float naturalY = 0.0f;
  };
  void applyZoom(const SceneRect& area);

  std::vector<Panel> panels_;
  std::vector<Follower> followers_;
  Zoom zoom_;
  ArrangementKind kind_ = ArrangementKind::stage;
};

// The object that carries a scene's arrangement.
inline constexpr const char* kArrangementName = "Panels";
// The scene's arrangement, made on first use.
Arrangement& arrangementOf(Scene& scene);

// Makes every root object created since the scene had `firstObject` objects a child of
// `panel` (a panel at the stage's place, so nothing moves): builders that make roots
// join a panel whole.
void gatherRoots(Scene& scene, GameObject& panel, std::size_t firstObject);

// The rectangle of a Box, for panels' natural extents.
Box unionOf(Box a, Box b);

}  // namespace tapgrid
