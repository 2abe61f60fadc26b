// A rounded rectangle cut into whole-pixel pieces: four corner squares, which show
// quarters of a circle, and three bands that fill the rest without gaps or overlaps.
#pragma once

#include <array>

#include "app/viewport.h"

namespace tapgrid {

struct IntRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

struct RoundedRectPieces {
  IntRect bounds;  // the whole shape, snapped to pixels
  int radius = 0;  // corner radius in whole pixels
  // Top left, top right, bottom right, bottom left; each radius x radius.
  std::array<IntRect, 4> corners;
  // Middle (full height), left and right (between the corners); some may be empty.
  std::array<IntRect, 3> bands;
};

// Edges snap to the nearest pixel, so straight edges stay sharp; the radius is clamped
// to half the shorter side.
RoundedRectPieces roundedRectPieces(const PixelRect& rect, float radius);

}  // namespace tapgrid
