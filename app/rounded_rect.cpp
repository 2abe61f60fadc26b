// Cutting rounded rectangles into pixel pieces.
#include "app/rounded_rect.h"

#include <algorithm>
#include <cmath>

namespace tapgrid {

RoundedRectPieces roundedRectPieces(const PixelRect& rect, float radius) {
  RoundedRectPieces pieces;
  const int left = static_cast<int>(std::lround(rect.left));
  const int top = static_cast<int>(std::lround(rect.top));
  const int right = static_cast<int>(std::lround(rect.left + rect.width));
  const int bottom = static_cast<int>(std::lround(rect.top + rect.height));
  const int width = std::max(right - left, 0);
  const int height = std::max(bottom - top, 0);
  pieces.bounds = {left, top, width, height};
  const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(width, height) / 2);
  pieces.radius = r;
  pieces.corners = {IntRect{left, top, r, r}, IntRect{left + width - r, top, r, r},
                    IntRect{left + width - r, top + height - r, r, r},
                    IntRect{left, top + height - r, r, r}};
  pieces.bands = {IntRect{left + r, top, width - 2 * r, height},
                  IntRect{left, top + r, r, height - 2 * r},
                  IntRect{left + width - r, top + r, r, height - 2 * r}};
  return pieces;
}

}  // namespace tapgrid
