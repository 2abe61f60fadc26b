// Showing a laid-out board in a rectangle of the screen.
#include "framework/board_fit.h"

#include <utility>

namespace tapgrid {

namespace {

void setTransformKeepingPinned(GameObject& board, Vec3 position, Vec3 scale,
                               const std::vector<GameObject*>& pinned) {
  std::vector<std::pair<Vec3, Vec3>> kept;  // world position and world scale
  for (const GameObject* child : pinned) {
    kept.emplace_back(child->worldPosition(), child->worldScale());
  }
  board.setLocalPosition(position);
  board.setLocalScale(scale);
  const Vec3 world = board.worldScale();
  for (std::size_t i = 0; i < pinned.size(); ++i) {
    pinned[i]->setWorldPosition(kept[i].first);
    pinned[i]->setLocalScale(
        {kept[i].second.x / world.x, kept[i].second.y / world.y, kept[i].second.z / world.z});
  }
}

}  // namespace

Box boardExtent(GridBounds bounds, int n, float spacing) {
  const float overrun = n > 1 ? static_cast<float>(n - 1) * spacing : 0.0f;
  const float right = bounds.maxX + overrun;
  const float bottom = bounds.minY - overrun;
  return {(bounds.minX + right) * 0.5f, (bounds.maxY + bottom) * 0.5f, right - bounds.minX,
          bounds.maxY - bottom};
}

void clearBoardTransform(GameObject& board, const std::vector<GameObject*>& pinned) {
  setTransformKeepingPinned(board, {0.0f, 0.0f, board.localPosition().z}, kUnitScale, pinned);
}

void fitBoardInto(GameObject& board, Box extent, Box area, const std::vector<GameObject*>& pinned) {
  if (extent.width <= 0.0f || extent.height <= 0.0f) return;
  const float sx = area.width / extent.width;
  const float sy = area.height / extent.height;
  if (!(sx > 0.0f) || !(sy > 0.0f)) return;
  setTransformKeepingPinned(board, {area.x - sx * extent.x, area.y - sy * extent.y, area.z},
                            {sx, sy, 1.0f}, pinned);
}

}  // namespace tapgrid
