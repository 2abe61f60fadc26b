// Rounded boxes cut into pixel pieces: together they cover the box exactly once, whatever
// the size, position or radius, so no seam or double-blended pixel shows.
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
  // The cases include fractional positions and sizes, a radius far larger than the box, no radius
  // at all, and a box one pixel wide.
  const std::vector<Case> cases{
      {{10, 10, 100, 40}, 8}, {{10.4f, 9.6f, 33.3f, 17.5f}, 6.2f},
      {{0, 0, 7, 7}, 100},    {{0, 0, 8, 3}, 2},
      {{5, 5, 20, 20}, 0},    {{2, 3, 1, 9}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rect.width) + "x" + std::to_string(c.rect.height) + " r " +
                 std::to_string(c.radius));
    const RoundedBox box = snapRoundedBox(c.rect, c.radius);
    // Two corners must fit along the shorter side. Asking for a radius of 100 on a box 7 by 7 may
    // give no more than half of 7.
    EXPECT_LE(box.radius * 2, std::min(box.rect.w, box.rect.h));
    const RoundedRectPieces pieces = roundedRectPieces(box);
    // Counts how many pieces touch each pixel. A piece with no width or height adds nothing.
    std::map<std::pair<int, int>, int> covered;
    auto cover = [&](const IntRect& piece) {
      for (int y = piece.y; y < piece.y + std::max(piece.h, 0); ++y) {
        for (int x = piece.x; x < piece.x + std::max(piece.w, 0); ++x) ++covered[{x, y}];
      }
    };
    for (const auto& piece : pieces.bands) cover(piece);
    for (const auto& piece : pieces.corners) cover(piece);
    const IntRect& bounds = box.rect;
    // Three checks work together: as many pixels as the box has, none counted twice, and none
    // outside it. That leaves no room for a gap.
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(bounds.w * bounds.h));
    for (const auto& [pixel, count] : covered) {
      EXPECT_EQ(count, 1) << pixel.first << "," << pixel.second;
      EXPECT_TRUE(pixel.first >= bounds.x && pixel.first < bounds.x + bounds.w);
      EXPECT_TRUE(pixel.second >= bounds.y && pixel.second < bounds.y + bounds.h);
    }
  }
}

}  // namespace
}  // namespace tapgrid
