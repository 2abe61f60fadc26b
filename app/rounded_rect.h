// A rounded box cut into whole-pixel pieces for painting: four corner squares, which show
// quarters of a circle, and three bands that fill the rest without gaps or overlaps.
#pragma once

#include <array>

#include "platform/paint_list.h"

namespace tapgrid {

struct RoundedRectPieces {
  // Top left, top right, bottom right, bottom left; each radius x radius.
  std::array<IntRect, 4> corners;
  // Middle (full height), left and right (between the corners); some may be empty.
  std::array<IntRect, 3> bands;
};

RoundedRectPieces roundedRectPieces(const RoundedBox& box);

}  // namespace tapgrid
