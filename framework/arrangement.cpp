// Arranging a screen's panels for the output: the stage, a split, or a stack.
#include "framework/arrangement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/game_context.h"
#include "platform/viewport.h"

namespace tapgrid {

namespace {

constexpr float kStageWidth = kSceneWidth;
constexpr float kStageHeight = kSceneHeight;
// Room at the output's edges and between panels, in output pixels.
constexpr float kMarginPixels = 10.0f;
constexpr float kGapPixels = 8.0f;
// What a panel reaching for the output's edges keeps clear of them.
constexpr float kEdgePixels = 2.0f;
// Text keeps at least this many output pixels per stage unit (a 0.5-unit label: 15 px).
constexpr float kTextPixelsPerUnit = 30.0f;
// How far a panel other than a board grows beyond its stage size.
constexpr float kLargestScale = 1.4f;
// The share of a stack's height (or a split's width) a board may take at most.
constexpr float kBoardHeightShare = 0.64f;
constexpr float kLeadWidthShare = 0.64f;
constexpr float kSlack = 1e-4f;

int rank(PanelRole role) {
  return static_cast<int>(role);
}

bool inFlow(PanelRole role) {
  return role != PanelRole::overlay && role != PanelRole::corner && role != PanelRole::cornerRight;
}

bool inCorner(PanelRole role) {
  return role == PanelRole::corner || role == PanelRole::cornerRight;
}

// The x of a corner panel's centre: at the area's left or right edge.
float cornerX(PanelRole role, float left, float right, float width) {
  return role == PanelRole::cornerRight ? right - width * 0.5f : left + width * 0.5f;
}

float smallestTappable(const GameObject& object, float panelScale, float smallest) {
  if (object.tappable()) {
    const Vec3 size = object.worldScale();
    smallest = std::min(smallest, std::min(std::fabs(size.x), std::fabs(size.y)) / panelScale);
  }
  for (const GameObject* child : object.children()) {
    if (!child->destroyed()) smallest = smallestTappable(*child, panelScale, smallest);
  }
  return smallest;
}

// Scales for panels stacked in a column `width` wide and `height` high: each as large as the
// width allows (up to its largest), shrunk together towards its needed scale until the
// column fits. `fits` is false when even the needed scales overflow.
struct StackItem {
  float width;
  float height;
  float needed;
  float largest;
  bool board = false;  // gives way first when the column is short
};

// `reach` is the width a panel may take to reach its needed size: the margins too.
std::vector<float> stackScales(const std::vector<StackItem>& items, float width, float reach,
                               float height, float gap, bool& fits) {
  std::vector<float> top(items.size());
  std::vector<float> floor(items.size());
  fits = true;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A board may reach the edges, where every pixel of its cells counts.
    const float across = items[i].board ? reach : width;
    const float byWidth = items[i].width > 0.0f ? across / items[i].width : items[i].largest;
    const float byReach = items[i].width > 0.0f ? reach / items[i].width : items[i].largest;
    floor[i] = std::min(items[i].needed, byReach);
    if (items[i].needed > byReach + kSlack) fits = false;
    top[i] = std::max(std::min(items[i].largest, byWidth), floor[i]);
  }
  const float room = height - gap * static_cast<float>(items.empty() ? 0 : items.size() - 1);
  auto total = [&](float share) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      sum += items[i].height * std::max(floor[i], share * top[i]);
    }
    return sum;
  };
  std::vector<float> scales(items.size());
  // The board keeps its size while the others can give way, down to what they need.
  auto othersGiveWay = [&](float share) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      sum += items[i].height * (items[i].board ? top[i] : std::max(floor[i], share * top[i]));
    }
    return sum;
  };
  if (total(1.0f) > room && othersGiveWay(0.0f) <= room) {
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < 24; ++step) {
      const float middle = (low + high) * 0.5f;
      (othersGiveWay(middle) > room ? high : low) = middle;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      scales[i] = items[i].board ? top[i] : std::max(floor[i], low * top[i]);
    }
    return scales;
  }
  float share = 1.0f;
  if (total(1.0f) > room) {
    float others = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i].board) others += items[i].height * floor[i];
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A board gives up its cells' size before the controls give up theirs.
      if (items[i].board && total(0.0f) > room && items[i].height > 0.0f) {
        floor[i] = std::clamp((room - others) / items[i].height, 0.0f, floor[i]);
        fits = false;  // the cells are smaller than they need
      }
    }
    if (total(0.0f) > room + kSlack) {
      // Even the needed sizes overflow: everything shrinks alike, which stays calm.
      fits = false;
      const float squeeze = total(0.0f) > 0.0f ? std::max(room, 0.0f) / total(0.0f) : 0.0f;
      for (std::size_t i = 0; i < items.size(); ++i) scales[i] = floor[i] * squeeze;
      return scales;
    }
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < 24; ++step) {
      const float middle = (low + high) * 0.5f;
      (total(middle) > room ? high : low) = middle;
    }
    share = low;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    scales[i] = std::max(floor[i], share * top[i]);
  }
  return scales;
}

// As large as its keys need, no larger than it grows, and never wider than its room.
float overlayScale(float needed, float byWidth) {
  return std::min(std::max(needed, std::min(std::max(kLargestScale, needed), byWidth)), byWidth);
}

SceneRect inset(const SceneRect& rect, float by) {
  return {rect.centreX, rect.centreY, std::max(rect.width - 2.0f * by, 0.0f),
          std::max(rect.height - 2.0f * by, 0.0f)};
}

float leftOf(const SceneRect& r) {
  return r.centreX - r.width * 0.5f;
}
float topOf(const SceneRect& r) {
  return r.centreY + r.height * 0.5f;
}
float bottomOf(const SceneRect& r) {
  return r.centreY - r.height * 0.5f;
}

}  // namespace

Box unionOf(Box a, Box b) {
  const float left = std::min(a.x - a.width * 0.5f, b.x - b.width * 0.5f);
  const float right = std::max(a.x + a.width * 0.5f, b.x + b.width * 0.5f);
  const float bottom = std::min(a.y - a.height * 0.5f, b.y - b.height * 0.5f);
  const float top = std::max(a.y + a.height * 0.5f, b.y + b.height * 0.5f);
  return {(left + right) * 0.5f, (bottom + top) * 0.5f, right - left, top - bottom, a.z};
}

GameObject& Arrangement::addPanel(const std::string& name, PanelRole role,
                                  std::optional<Box> natural, bool lead) {
  GameObject& object = scene().createObject("Panel_" + name);
  object.setTag(kPanelTag);
  panels_.push_back({&object, role, natural.value_or(Box{0, 0, 0, 0}), lead, natural.has_value(),
                     panels_.size()});
  return object;
}

GameObject& Arrangement::addStandIn(const std::string& name, GameObject& host,
                                    std::optional<Box> natural) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].object != &host) continue;
    GameObject& object = scene().createObject("Panel_" + name);
    object.setTag(kPanelTag);
    panels_.push_back({&object, panels_[i].role, natural.value_or(Box{0, 0, 0, 0}), false,
                       natural.has_value(), i});
    return object;
  }
  return addPanel(name, PanelRole::controls, natural);
}

void Arrangement::placeStandIns(float unitsPerPixel, Placements& out) const {
  for (std::size_t i = 0; i < panels_.size() && i < out.size(); ++i) {
    const Panel& panel = panels_[i];
    if (panel.host == i || panel.host >= out.size()) continue;
    const Placement& host = out[panel.host];
    const float byWidth = panel.natural.width > 0.0f ? host.room / panel.natural.width : 1.0f;
    const float needed = neededScale(panel, unitsPerPixel);
    const float scale =
        std::min(std::max(needed, std::min(std::max(kLargestScale, needed), byWidth)), byWidth);
    out[i] = {scale, host.x, host.y, host.room};
  }
}

namespace {

bool drawsSomething(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->visualKind() != VisualKind::none) return true;
  }
  return object.tappable();
}

void extendBy(const GameObject& object, std::optional<Box>& extent) {
  if (drawsSomething(object)) {
    const Vec3 centre = object.worldPosition();
    const Vec3 size = object.worldScale();
    const Box box{centre.x, centre.y, std::fabs(size.x), std::fabs(size.y)};
    if (box.width > 0.0f && box.height > 0.0f) extent = extent ? unionOf(*extent, box) : box;
  }
  for (const GameObject* child : object.children()) {
    if (!child->destroyed()) extendBy(*child, extent);
  }
}

}  // namespace

void gatherRoots(Scene& scene, GameObject& panel, std::size_t firstObject) {
  const auto& objects = scene.objects();
  for (std::size_t i = firstObject; i < objects.size(); ++i) {
    GameObject& object = *objects[i];
    if (&object != &panel && object.parent() == nullptr && !object.destroyed()) {
      object.setParent(&panel);
    }
  }
}

void Arrangement::setNatural(GameObject& panel, Box natural) {
  for (Panel& entry : panels_) {
    if (entry.object != &panel) continue;
    entry.natural = natural;
    entry.measured = true;
  }
}

void Arrangement::follow(GameObject& object, GameObject& panel) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].object == &panel) followers_.push_back({&object, i});
  }
}

float Arrangement::neededScale(const Panel& panel, float unitsPerPixel) const {
  const float scale = panel.object->localScale().x;
  if (!(scale > 0.0f)) return 0.0f;
  const float smallest = smallestTappable(*panel.object, scale, 1e9f);
  const float target = panel.role == PanelRole::board ? kCellPixels : kControlPixels;
  float needed = smallest < 1e9f && smallest > 0.0f ? target * unitsPerPixel / smallest : 0.0f;
  if (panel.role != PanelRole::board) needed = std::max(needed, kTextPixelsPerUnit * unitsPerPixel);
  return needed;
}

bool Arrangement::placeStage(const SceneRect& area, float unitsPerPixel, Placements& out) const {
  float scale = std::min(area.width / kStageWidth, area.height / kStageHeight);
  if (std::fabs(scale - 1.0f) < kSlack) scale = 1.0f;
  float extra = area.width - kStageWidth * scale;
  if (std::fabs(extra) < kSlack) extra = 0.0f;
  const Panel* lead = nullptr;
  for (const Panel& panel : panels_) {
    if (panel.lead) lead = &panel;
  }
  const float leadLeft = lead ? lead->natural.x - lead->natural.width * 0.5f : 0.0f;
  bool fits = true;
  out.clear();
  for (const Panel& panel : panels_) {
    // What stands left of the lead keeps to the left edge of a wider output.
    const bool leftSide =
        lead != nullptr && panel.natural.x + panel.natural.width * 0.5f <= leadLeft + 0.05f;
    // And the top-right corner to the right edge.
    const float shift = panel.role == PanelRole::cornerRight ? extra * 0.5f
                        : leftSide                           ? -extra * 0.5f
                                                             : 0.0f;
    out.push_back({scale, area.centreX + scale * panel.natural.x + shift,
                   area.centreY + scale * panel.natural.y});
    if (panel.role != PanelRole::board && scale + kSlack < neededScale(panel, unitsPerPixel)) {
      fits = false;
    }
  }
  return fits;
}

bool Arrangement::placeSplit(const SceneRect& output, float unitsPerPixel, bool floatMessage,
                             Placements& out) const {
  const float margin = kMarginPixels * unitsPerPixel;
  const float gap = kGapPixels * unitsPerPixel;
  const SceneRect area = inset(output, margin);
  std::size_t leadIndex = panels_.size();
  std::vector<std::size_t> side;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].lead) {
      leadIndex = i;
    } else if (inFlow(panels_[i].role) && panels_[i].host == i &&
               !(floatMessage && panels_[i].role == PanelRole::message)) {
      side.push_back(i);
    }
  }
  if (leadIndex == panels_.size()) return false;
  // The column keeps the stage's order, top to bottom.
  std::stable_sort(side.begin(), side.end(), [this](std::size_t a, std::size_t b) {
    return panels_[a].natural.y > panels_[b].natural.y;
  });
  out.assign(panels_.size(), Placement{});
  const Panel& lead = panels_[leadIndex];
  const float leadNeeded = neededScale(lead, unitsPerPixel);
  // A board may reach the top and bottom edges, where every pixel of its cells counts.
  const float leadHeight = lead.role == PanelRole::board
                               ? output.height - 2.0f * kEdgePixels * unitsPerPixel
                               : area.height;
  float leadScale =
      std::min(leadHeight / lead.natural.height, area.width * kLeadWidthShare / lead.natural.width);
  if (lead.role != PanelRole::board) {
    leadScale = std::min(leadScale, std::max(kLargestScale, leadNeeded));
  }
  bool fits = leadScale + kSlack >= leadNeeded || lead.role == PanelRole::board;

  float cornerHeight = 0.0f;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (!inCorner(panels_[i].role)) continue;
    const float scale = std::max(1.0f, neededScale(panels_[i], unitsPerPixel));
    out[i] = {scale,
              cornerX(panels_[i].role, leftOf(area), leftOf(area) + area.width,
                      panels_[i].natural.width * scale),
              topOf(area) - panels_[i].natural.height * scale * 0.5f};
    cornerHeight = std::max(cornerHeight, panels_[i].natural.height * scale + gap);
  }
  std::vector<StackItem> items;
  float widest = 0.0f;
  for (const std::size_t i : side) {
    const float needed = neededScale(panels_[i], unitsPerPixel);
    items.push_back({panels_[i].natural.width, panels_[i].natural.height, needed,
                     std::max(kLargestScale, needed)});
    widest = std::max(widest, needed * panels_[i].natural.width);
  }
  // A column too narrow for its panels' needed sizes takes room from the lead.
  // A menu's lead keeps half the width, so what stands in its place has room.
  const float leadRoom = lead.role == PanelRole::board
                             ? leadScale * lead.natural.width
                             : std::max(leadScale * lead.natural.width, area.width * 0.5f);
  float columnWidth = area.width - gap - leadRoom;
  if (columnWidth < widest) {
    columnWidth = widest;
    leadScale = std::max((area.width - gap - columnWidth) / lead.natural.width, 0.0f);
    if (lead.role != PanelRole::board && leadScale + kSlack < leadNeeded) fits = false;
  }
  const float columnHeight = area.height - cornerHeight;
  bool columnFits = true;
  const std::vector<float> scales =
      stackScales(items, columnWidth, columnWidth, columnHeight, gap, columnFits);
  fits = fits && columnFits;
  float used = 0.0f;
  for (std::size_t k = 0; k < side.size(); ++k) used += items[k].height * scales[k];
  // Room left over goes between the panels, so the column spans the height.
  const float spread =
      side.size() > 1 ? std::max(columnHeight - used, 0.0f) / static_cast<float>(side.size() - 1)
                      : 0.0f;
  const float step = std::min(spread, gap * 4.0f);
  float y = topOf(area) - cornerHeight -
            std::max(columnHeight - used - step * static_cast<float>(side.size() - 1), 0.0f) * 0.5f;
  const float columnX = leftOf(area) + columnWidth * 0.5f;
  for (std::size_t k = 0; k < side.size(); ++k) {
    const float height = items[k].height * scales[k];
    out[side[k]] = {scales[k], columnX, y - height * 0.5f, columnWidth};
    y -= height + step;
  }
  const float leadLeft = leftOf(area) + columnWidth + gap;
  out[leadIndex] = {leadScale, (leadLeft + leftOf(area) + area.width) * 0.5f, area.centreY,
                    leftOf(area) + area.width - leadLeft};
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const bool floats = floatMessage && panels_[i].role == PanelRole::message;
    if (panels_[i].role != PanelRole::overlay && !floats) continue;
    const float needed = neededScale(panels_[i], unitsPerPixel);
    const float scale = overlayScale(needed, columnWidth / panels_[i].natural.width);
    out[i] = {scale, columnX, bottomOf(area) + panels_[i].natural.height * scale * 0.5f};
  }
  return fits;
}

bool Arrangement::placeStack(const SceneRect& output, float unitsPerPixel, bool floatMessage,
                             Placements& out) const {
  const float margin = kMarginPixels * unitsPerPixel;
  const float gap = kGapPixels * unitsPerPixel;
  const SceneRect area = inset(output, margin);
  out.assign(panels_.size(), Placement{});
  std::vector<std::size_t> flow;
  float cornerHeight = 0.0f;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const Panel& panel = panels_[i];
    const bool floats = floatMessage && panel.role == PanelRole::message;
    if (inFlow(panel.role) && !floats && panel.host == i) flow.push_back(i);
    if (!inCorner(panel.role)) continue;
    const float scale = std::max(1.0f, neededScale(panel, unitsPerPixel));
    out[i] = {
        scale,
        cornerX(panel.role, leftOf(area), leftOf(area) + area.width, panel.natural.width * scale),
        topOf(area) - panel.natural.height * scale * 0.5f};
    cornerHeight = std::max(cornerHeight, panel.natural.height * scale + gap);
  }
  std::stable_sort(flow.begin(), flow.end(), [this](std::size_t a, std::size_t b) {
    return rank(panels_[a].role) < rank(panels_[b].role);
  });
  const float height = area.height - cornerHeight;
  std::vector<StackItem> items;
  std::size_t leadAt = flow.size();
  for (std::size_t k = 0; k < flow.size(); ++k) {
    const Panel& panel = panels_[flow[k]];
    const float needed = neededScale(panel, unitsPerPixel);
    float largest = std::max(kLargestScale, needed);
    if (panel.role == PanelRole::controls && panel.natural.width > 0.0f) {
      // A narrow column's buttons spread over more of an upright screen's width.
      largest = std::max(largest, std::min(1.8f, 0.7f * area.width / panel.natural.width));
    }
    if (panel.role == PanelRole::board) {
      largest = height * kBoardHeightShare / panel.natural.height;
    }
    if (panel.lead) leadAt = k;
    items.push_back({panel.natural.width, panel.natural.height, needed, largest,
                     panel.role == PanelRole::board});
  }
  bool fits = true;
  const std::vector<float> scales = stackScales(
      items, area.width, output.width - 2.0f * kEdgePixels * unitsPerPixel, height, gap, fits);
  float used = 0.0f;
  for (std::size_t k = 0; k < flow.size(); ++k) used += items[k].height * scales[k];
  used += gap * static_cast<float>(flow.empty() ? 0 : flow.size() - 1);
  const float spare = std::max(height - used, 0.0f);
  // Up to the lead from the top, the rest from the bottom, within thumb reach; a screen
  // with nothing below its lead stands in the middle.
  const bool splitsAtLead = leadAt + 1 < flow.size();
  float y = topOf(area) - cornerHeight - (splitsAtLead ? 0.0f : spare * 0.5f);
  for (std::size_t k = 0; k < flow.size(); ++k) {
    const float panelHeight = items[k].height * scales[k];
    out[flow[k]] = {scales[k], area.centreX, y - panelHeight * 0.5f, output.width};
    y -= panelHeight + gap;
    if (splitsAtLead && k == leadAt) y -= spare;
  }
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const bool floats = floatMessage && panels_[i].role == PanelRole::message;
    if (panels_[i].role != PanelRole::overlay && !floats) continue;
    const float needed = neededScale(panels_[i], unitsPerPixel);
    // On the narrowest phones an overlay may use the margins too.
    const float scale = overlayScale(needed, output.width / panels_[i].natural.width);
    out[i] = {scale, area.centreX, bottomOf(area) + panels_[i].natural.height * scale * 0.5f};
  }
  return fits;
}

void Arrangement::arrange() {
  const Viewport& view = context().view();
  if (view.pixelsPerUnit() <= 0.0f) return;  // no output to arrange for
  for (Follower& follower : followers_) {
    if (follower.captured) continue;
    // Captured before the panel first moves: where the stage has it.
    follower.naturalPosition = follower.object->worldPosition();
    follower.naturalScale = follower.object->worldScale();
    follower.captured = true;
  }
  for (Panel& panel : panels_) {
    if (panel.measured) continue;
    std::optional<Box> extent;
    extendBy(*panel.object, extent);
    panel.natural = extent.value_or(Box{0.0f, 0.0f, 1.0f, 1.0f});
    panel.measured = true;
  }
  const float unitsPerPixel = 1.0f / view.pixelsPerUnit();
  const SceneRect area = view.safe();
  const bool hasLead =
      std::any_of(panels_.begin(), panels_.end(), [](const Panel& p) { return p.lead; });
  const bool leadIsBoard = std::any_of(panels_.begin(), panels_.end(), [](const Panel& p) {
    return p.lead && p.role == PanelRole::board;
  });
  const bool landscape = area.width >= area.height;
  Placements placements;
  // The stage as built suits wide outputs only; an upright one stacks its panels.
  if (landscape && placeStage(area, unitsPerPixel, placements)) {
    kind_ = ArrangementKind::stage;
  } else if (landscape && hasLead && placeSplit(area, unitsPerPixel, false, placements)) {
    kind_ = ArrangementKind::split;
  } else if (landscape && hasLead && placeSplit(area, unitsPerPixel, true, placements)) {
    // Short of room, the result of a game shows over the bottom of its column when it comes,
    // instead of keeping a place of its own.
    kind_ = ArrangementKind::split;
  } else {
    kind_ = ArrangementKind::stack;
    const bool stacks = placeStack(area, unitsPerPixel, false, placements) ||
                        placeStack(area, unitsPerPixel, true, placements);
    // A board beside its column still beats a board squeezed into a column on a short,
    // wide output.
    if (!stacks && landscape && leadIsBoard) {
      placeSplit(area, unitsPerPixel, true, placements);
      kind_ = ArrangementKind::split;
    }
  }
  if (kind_ != ArrangementKind::stage) placeStandIns(unitsPerPixel, placements);
  apply(placements);
  applyZoom(area);
}

void Arrangement::zoomIn(GameObject& panel, float factor, float sceneX, float sceneY) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].object != &panel) continue;
    if (zoomed()) zoomOut();
    const Vec3 at = panel.localPosition();
    const float scale = panel.localScale().x;
    if (!(scale > 0.0f) || !(factor > 1.0f)) return;
    zoom_ = {i, factor, (sceneX - at.x) / scale, (sceneY - at.y) / scale};
    arrange();
    return;
  }
}

void Arrangement::zoomOut() {
  if (!zoomed()) return;
  zoom_.factor = 1.0f;
  arrange();
}

void Arrangement::applyZoom(const SceneRect& area) {
  if (!zoomed() || zoom_.panel >= panels_.size()) return;
  const Panel& panel = panels_[zoom_.panel];
  GameObject& object = *panel.object;
  const Vec3 at = object.localPosition();
  const float scale = object.localScale().x;
  // The point under the finger stays where it is.
  const float pivotX = at.x + scale * zoom_.naturalX;
  const float pivotY = at.y + scale * zoom_.naturalY;
  const float zoomedScale = scale * zoom_.factor;
  float x = pivotX - zoomedScale * zoom_.naturalX;
  float y = pivotY - zoomedScale * zoom_.naturalY;
  // No empty band inside the output where the board could still show more of itself.
  auto cover = [](float origin, float centre, float size, float low, float high) {
    const float first = origin + centre - size * 0.5f;
    const float last = origin + centre + size * 0.5f;
    if (size <= high - low) return origin + (low + high) * 0.5f - (first + last) * 0.5f;
    if (first > low) return origin - (first - low);
    if (last < high) return origin + (high - last);
    return origin;
  };
  x = cover(x, zoomedScale * panel.natural.x, zoomedScale * panel.natural.width, leftOf(area),
            leftOf(area) + area.width);
  y = cover(y, zoomedScale * panel.natural.y, zoomedScale * panel.natural.height, bottomOf(area),
            topOf(area));
  // In front of every other panel while it is zoomed.
  constexpr float kZoomDepth = -5.0f;
  object.setLocalPosition({x, y, kZoomDepth});
  object.setLocalScale({zoomedScale, zoomedScale, 1.0f});
}

void Arrangement::apply(const Placements& placements) {
  for (std::size_t i = 0; i < panels_.size() && i < placements.size(); ++i) {
    const Panel& panel = panels_[i];
    const Placement& at = placements[i];
    const float scale = at.scale > 0.0f && std::isfinite(at.scale) ? at.scale : 1.0f;
    panel.object->setLocalPosition(
        {at.x - scale * panel.natural.x, at.y - scale * panel.natural.y, 0.0f});
    panel.object->setLocalScale({scale, scale, 1.0f});
  }
  for (const Follower& follower : followers_) {
    const GameObject& panel = *panels_[follower.panel].object;
    const Vec3 origin = panel.worldPosition();
    const Vec3 scale = panel.worldScale();
    GameObject& object = *follower.object;
    object.setWorldPosition(origin + scale * follower.naturalPosition);
    const Vec3 parentScale = object.parent() ? object.parent()->worldScale() : kUnitScale;
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    const Vec3 world = scale * follower.naturalScale;
    object.setLocalScale({divide(world.x, parentScale.x), divide(world.y, parentScale.y),
                          divide(world.z, parentScale.z)});
  }
}

Arrangement& arrangementOf(Scene& scene) {
  GameObject* object = scene.find(kArrangementName);
  if (object != nullptr) {
    if (auto* arrangement = object->getComponent<Arrangement>()) return *arrangement;
  }
  return scene.createObject(kArrangementName).addComponent<Arrangement>();
}

}  // namespace tapgrid
