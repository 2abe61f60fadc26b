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
  const auto [centre, scale] = object.worldTransform();
  const SceneRect rect{centre.x, centre.y, std::fabs(scale.x), std::fabs(scale.y)};
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const float z = centre.z;
  const auto add = [&keys, &items, z](DrawItem item) {
    keys.push_back({z, items.size()});
    items.push_back(std::move(item));
  };
  // The first of each kind draws, in the order shape, picture, text, as getComponent finds it.
  const MaterialSlot* material = nullptr;
  const PictureSlot* picture = nullptr;
  const TextLabel* label = nullptr;
  for (const auto& component : object.components()) {
    switch (component->visualKind()) {
      case VisualKind::material:
        if (material == nullptr) material = static_cast<const MaterialSlot*>(component.get());
        break;
      case VisualKind::picture:
        if (picture == nullptr) picture = static_cast<const PictureSlot*>(component.get());
        break;
      case VisualKind::text:
        if (label == nullptr) label = static_cast<const TextLabel*>(component.get());
        break;
      case VisualKind::none:
        break;
    }
  }
  if (material != nullptr && !material->material().empty()) {
    add(DrawShape{rect, material->material(), material->cornerRadius(), material->pressed(),
                  material->tint(), material->outline(), material->pattern()});
  }
  if (picture != nullptr && picture->picture()) {
    add(DrawPicture{rect, *picture->picture(), picture->ink()});
  }
  if (label != nullptr && !label->text().empty()) {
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
