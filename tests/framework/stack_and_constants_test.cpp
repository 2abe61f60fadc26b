// The move stack.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/stack_for_implementation.h"

namespace tapgrid {
namespace {

// Checks a last-in, first-out stack of positions through the calls that add, read, remove and
// clear. Each test builds its own stack, so no state passes between them. The shared helper stops
// at a missing position before dereferencing it, but its ASSERT returns from the helper alone, and
// the calling test carries on.
void expectPosition(const std::optional<MyPosTuple>& position, int x, int y) {
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(position->x(), x);
  EXPECT_EQ(position->y(), y);
}

TEST(StackForImplementation, EmptyStackIsHarmless) {
  StackForImplementation stack;
  EXPECT_FALSE(stack.getLastElement().has_value());
  // Removing from an empty stack must change nothing, so the count has to stay at 0.
  stack.removeLastElement();
  EXPECT_EQ(stack.getTotalElements(), 0u);
  EXPECT_FALSE(stack.getLastElement().has_value());
}

TEST(StackForImplementation, LastInFirstOutAndReset) {
  StackForImplementation stack;
  stack.addNewElement(MyPosTuple(1, 2));
  stack.addNewElement(MyPosTuple(3, 4));
  EXPECT_EQ(stack.getTotalElements(), 2u);
  expectPosition(stack.getLastElement(), 3, 4);
  // Reading the top leaves it on the stack.
  EXPECT_EQ(stack.getTotalElements(), 2u);

  stack.removeLastElement();
  EXPECT_EQ(stack.getTotalElements(), 1u);
  expectPosition(stack.getLastElement(), 1, 2);

  // The second push gives the reset two positions to drop, (1, 2) and (5, 6), so clearing just the
  // top would fail.
  stack.addNewElement(MyPosTuple(5, 6));
  stack.resetStack();
  EXPECT_EQ(stack.getTotalElements(), 0u);
  EXPECT_FALSE(stack.getLastElement().has_value());
}

TEST(StackForImplementation, SamePositionPushedTwiceIsHeldTwice) {
  StackForImplementation stack;
  const MyPosTuple position(2, 7);
  stack.addNewElement(position);
  stack.addNewElement(position);
  EXPECT_EQ(stack.getTotalElements(), 2u);
  stack.removeLastElement();
  expectPosition(stack.getLastElement(), 2, 7);
  stack.removeLastElement();
  EXPECT_FALSE(stack.getLastElement().has_value());
}

}  // namespace
}  // namespace tapgrid
