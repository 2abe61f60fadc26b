// A grid position: x is the row (0 at the top), y the column (0 at the left).
#pragma once

#include <cstdint>

namespace tapgrid {

// A value that never changes once made; a new position replaces it as a whole.
// "No position" is an empty std::optional<MyPosTuple>.
class MyPosTuple {
 public:
  constexpr MyPosTuple(std::int32_t x1, std::int32_t y1) : x_(x1), y_(y1) {}

  constexpr std::int32_t x() const { return x_; }  // row
  constexpr std::int32_t y() const { return y_; }  // column

 private:
  std::int32_t x_;
  std::int32_t y_;
};

}  // namespace tapgrid
