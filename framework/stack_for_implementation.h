// The move stack: a last-in-first-out list of grid positions.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/my_pos_tuple.h"

namespace tapgrid {

class StackForImplementation {
 public:
  void addNewElement(const MyPosTuple& tuple) { stackList.push_back(tuple); }
  std::size_t getTotalElements() const { return stackList.size(); }
  std::optional<MyPosTuple> getLastElement() const {
    if (stackList.empty()) return std::nullopt;
    return stackList.back();
  }
  void removeLastElement() {
    if (!stackList.empty()) stackList.pop_back();
  }
  void resetStack() { stackList = {}; }

  // Oldest first; the last entry is the top.
  std::vector<MyPosTuple> stackList;
};

}  // namespace tapgrid
