// Turning a scene into its draw list.
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"

namespace tapgrid {

namespace {

struct Keyed {
  float z;
  DrawItem item;
};

SceneRect rectOf(const GameObject& object) {
  const Vec3 centre = object.worldPosition();
  const Vec3 scale = object.worldScale();
  return {centre.x, centre.y, std::fabs(scale.x), std::fabs(scale.y)};
}

void collect(const GameObject& object, std::vector<Keyed>& out) {
  const float z = object.worldPosition().z;
  const SceneRect rect = rectOf(object);
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  if (const auto* slot = object.getComponent<MaterialSlot>(); slot && !slot->material().empty()) {
    out.push_back({z, DrawShape{rect, slot->material(), slot->cornerRadius(), slot->pressed(),
                                slot->tint(), slot->outline()}});
  }
  if (const auto* slot = object.getComponent<PictureSlot>(); slot && slot->picture()) {
    out.push_back({z, DrawPicture{rect, *slot->picture(), slot->ink()}});
  }
  if (const auto* label = object.getComponent<TextLabel>(); label && !label->text().empty()) {
    const TextStyle& style = label->style();
    DrawText text{rect, parseColorTags(label->text(), style.color), style.size * rect.height,
                  style.align, style.bold};
    out.push_back({z, std::move(text)});
  }
}

}  // namespace

DrawList buildDrawList(const Scene& scene) {
  std::vector<Keyed> keyed;
  keyed.reserve(scene.objects().size() * 2);
  for (const auto& object : scene.objects()) {
    if (object->activeInHierarchy()) collect(*object, keyed);
  }
  // Stable: equal depths keep creation order, so later objects draw on top.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a, const Keyed& b) { return a.z > b.z; });
  DrawList list;
  list.reserve(keyed.size());
  for (auto& entry : keyed) list.push_back(std::move(entry.item));
  return list;
}

}  // namespace tapgrid
