// Rounded rectangles cut into pixel pieces: together they cover the shape's box exactly
// once, whatever the size, position or radius, so no seam or double-blended pixel shows.
#include "app/rounded_rect.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace tapgrid {
namespace {

TEST(RoundedRectTest, PiecesCoverTheBoxExactlyOnce) {
  struct Case {
    PixelRect rect;
    float radius;
  };
  const std::vector<Case> cases{
      {{10, 10, 100, 40}, 8}, {{10.4f, 9.6f, 33.3f, 17.5f}, 6.2f},
      {{0, 0, 7, 7}, 100},    {{0, 0, 8, 3}, 2},
      {{5, 5, 20, 20}, 0},    {{2, 3, 1, 9}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rect.width) + "x" + std::to_string(c.rect.height) + " r " +
                 std::to_string(c.radius));
    const RoundedRectPieces pieces = roundedRectPieces(c.rect, c.radius);
    EXPECT_LE(pieces.radius * 2, std::min(pieces.bounds.w, pieces.bounds.h));
    std::map<std::pair<int, int>, int> covered;
    auto cover = [&](const IntRect& piece) {
      for (int y = piece.y; y < piece.y + std::max(piece.h, 0); ++y) {
        for (int x = piece.x; x < piece.x + std::max(piece.w, 0); ++x) ++covered[{x, y}];
      }
    };
    for (const auto& piece : pieces.bands) cover(piece);
    for (const auto& piece : pieces.corners) cover(piece);
    const IntRect& box = pieces.bounds;
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(box.w * box.h));
    for (const auto& [pixel, count] : covered) {
      EXPECT_EQ(count, 1) << pixel.first << "," << pixel.second;
      EXPECT_TRUE(pixel.first >= box.x && pixel.first < box.x + box.w);
      EXPECT_TRUE(pixel.second >= box.y && pixel.second < box.y + box.h);
    }
  }
}

TEST(RoundedRectTest, SnapsEdgesToThePixelsNearestThem) {
  const RoundedRectPieces pieces = roundedRectPieces({10.4f, 20.6f, 30.2f, 9.8f}, 3.4f);
  EXPECT_EQ(pieces.bounds, (IntRect{10, 21, 31, 9}));
  EXPECT_EQ(pieces.radius, 3);
  EXPECT_TRUE(roundedRectPieces({5, 5, 0.3f, 40}, 2).bounds.empty());
}

}  // namespace
}  // namespace tapgrid
