// Turning a scene into its draw list.
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"

namespace tapgrid {

namespace {

// Depth and place in the list: sorting these small keys, not the items, keeps a frame of a
// large board cheap.
struct Keyed {
  float z;
  std::size_t index;
};

void collect(const GameObject& object, std::vector<Keyed>& keys, std::vector<DrawItem>& items) {
  const Vec3 centre = object.worldPosition();
  const Vec3 scale = object.worldScale();
  const SceneRect rect{centre.x, centre.y, std::fabs(scale.x), std::fabs(scale.y)};
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const float z = centre.z;
  const auto add = [&keys, &items, z](DrawItem item) {
    keys.push_back({z, items.size()});
    items.push_back(std::move(item));
  };
  if (const auto* slot = object.getComponent<MaterialSlot>(); slot && !slot->material().empty()) {
    add(DrawShape{rect, slot->material(), slot->cornerRadius()});
  }
  if (const auto* slot = object.getComponent<PictureSlot>(); slot && slot->picture()) {
    add(DrawPicture{rect, *slot->picture()});
  }
  if (const auto* label = object.getComponent<TextLabel>(); label && !label->text().empty()) {
    const TextStyle& style = label->style();
    DrawText text{rect, parseColorTags(label->text(), style.color), style.size * rect.height,
                  style.align, style.bold};
    add(std::move(text));
  }
}

}  // namespace

DrawList buildDrawList(const Scene& scene) {
  std::vector<Keyed> keyed;
  std::vector<DrawItem> items;
  keyed.reserve(scene.objects().size() * 2);
  items.reserve(scene.objects().size() * 2);
  for (const auto& object : scene.objects()) {
    if (object->activeInHierarchy()) collect(*object, keyed, items);
  }
  // Stable: equal depths keep creation order, so later objects draw on top.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a, const Keyed& b) { return a.z > b.z; });
  DrawList list;
  list.reserve(keyed.size());
  for (const Keyed& entry : keyed) list.push_back(std::move(items[entry.index]));
  return list;
}

}  // namespace tapgrid
