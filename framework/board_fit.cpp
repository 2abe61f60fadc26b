// Showing a laid-out board in a rectangle of the screen.
#include "framework/board_fit.h"

#include <algorithm>
#include <utility>

namespace tapgrid {

namespace {

// Scales and moves a board so that its grid's extent fills a box, or the largest centred box
// within it that makes the cells square. Both fits and the reset end here, where pinned objects
// have their world position and scale read before the board moves and written back afterwards.
// Each fit sets the local transform outright, so repeated fits don't add up.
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
    // Dividing by the board's world scale is right only for its direct children.
    pinned[i]->setLocalScale(
        {kept[i].second.x / world.x, kept[i].second.y / world.y, kept[i].second.z / world.z});
  }
}

}  // namespace

Box boardExtent(GridBounds bounds, int n, float spacing) {
  // Gaps push columns right and rows down, moving the centre: minX -1.5, maxX 1.5, n 3, spacing
  // 0.1 give right 1.7, centre 0.1.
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
  // The negated tests turn away NaN too.
  if (!(sx > 0.0f) || !(sy > 0.0f)) return;
  // Scaling carries the extent's centre to sx * extent.x, hence the subtraction.
  setTransformKeepingPinned(board, {area.x - sx * extent.x, area.y - sy * extent.y, area.z},
                            {sx, sy, 1.0f}, pinned);
}

void fitBoardWithSquareCells(GameObject& board, GridBounds bounds, int n, float spacing, Box area) {
  if (n < 1) return;
  const float count = static_cast<float>(n);
  const float cellWidth = (bounds.maxX - bounds.minX) / count;
  const float cellHeight = (bounds.maxY - bounds.minY) / count;
  if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f)) return;
  const Box extent = boardExtent(bounds, n, spacing);
  // With sy = sx * cellWidth / cellHeight the cells are square; the larger sx that fits.
  const float tallness = cellWidth / cellHeight;
  // Cells 1 by 0.5 give tallness 2; a 4 by 2 extent in a 6 by 4 area gets sx = min(1.5, 1) = 1 and
  // sy = 2.
  const float sx = std::min(area.width / extent.width, area.height / (extent.height * tallness));
  fitBoardInto(board, extent,
               {area.x, area.y, sx * extent.width, sx * tallness * extent.height, area.z});
}

}  // namespace tapgrid
