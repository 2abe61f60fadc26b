// Cutting rounded boxes into pixel pieces.
#include "app/rounded_rect.h"

namespace tapgrid {

// Splits a box into corners and bands by plain arithmetic. A 100 x 40 box of radius 10 gives a
// middle band of 80 x 40 and side bands of 10 x 20; radius 0 empties the sides.
RoundedRectPieces roundedRectPieces(const RoundedBox& box) {
  const auto [left, top, width, height] = box.rect;
  const int r = box.radius;
  RoundedRectPieces pieces;
  pieces.corners = {IntRect{left, top, r, r}, IntRect{left + width - r, top, r, r},
                    IntRect{left + width - r, top + height - r, r, r},
                    IntRect{left, top + height - r, r, r}};
  pieces.bands = {IntRect{left + r, top, width - 2 * r, height},
                  IntRect{left, top + r, r, height - 2 * r},
                  IntRect{left + width - r, top + r, r, height - 2 * r}};
  return pieces;
}

}  // namespace tapgrid
