// The seeded random source: repeatable everywhere, inside its bounds.
#include "platform/services.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace tapgrid {
namespace {

// Checks that a seeded source replays its sequence and keeps its half-open bounds. The helper
// collects a run of draws so that two sources can be compared as whole vectors. Each draw moves
// the source on, so a comparison needs a freshly seeded source on either side. Other tests pin
// exact values, sweep ranges up to the limits of int, and cover ranges with nothing in them.
std::vector<int> draws(RandomSource& source, int count, int low, int high) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(source.range(low, high));
  return values;
}

TEST(RandomSourceTest, SameSeedGivesTheSameSequence) {
  RandomSource first(42u);
  RandomSource second(42u);
  RandomSource other(43u);
  const std::vector<int> sequence = draws(first, 200, 0, 1000);
  EXPECT_EQ(draws(second, 200, 0, 1000), sequence);
  EXPECT_NE(draws(other, 200, 0, 1000), sequence);
}

// Pinned to the standard Mersenne twister (its first output for seed 5489 is 3499211612),
// so a seeded run repeats with any standard library, on the desktop and in the browser.
TEST(RandomSourceTest, SequenceIsTheSameWithEveryStandardLibrary) {
  RandomSource dice(5489u);
  EXPECT_EQ(draws(dice, 8, 0, 6), (std::vector<int>{2, 0, 2, 5, 4, 1, 5, 5}));
  RandomSource wide(5489u);
  // The pinned value is the remainder of the first output by the range's width: 3499211612 -
  // 2147483647 = 1351727965. In the same way 3499211612 % 6 = 2 starts the dice row.
  EXPECT_EQ(wide.range(0, INT_MAX), 1351727965);
}

struct RangeCase {
  int low;
  int high;
};
void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << "[" << c.low << ", " << c.high << ")";
}

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysInsideTheHalfOpenRangeAndReachesBothEnds) {
  const auto [low, high] = GetParam();
  RandomSource source(7u);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = source.range(low, high);
    ASSERT_GE(value, low);
    ASSERT_LT(value, high);
    seen.insert(value);
  }
  // The width is taken in long long because INT_MAX - INT_MIN overflows an int. Wide ranges get
  // only the bounds check, since 2000 draws cannot cover them.
  if (static_cast<long long>(high) - low <= 10) {
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low)) << "every value turns up";
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{0, 2}, RangeCase{-3, 4},
                                           RangeCase{1, 10}, RangeCase{INT_MIN, INT_MAX},
                                           RangeCase{INT_MAX - 2, INT_MAX},
                                           RangeCase{INT_MIN, INT_MIN + 3}));

TEST(RandomSourceTest, EmptyOrReversedRangeGivesItsLowerBound) {
  RandomSource source(1u);
  EXPECT_EQ(source.range(5, 5), 5);
  EXPECT_EQ(source.range(5, 3), 5);
  EXPECT_EQ(source.range(INT_MAX, INT_MIN), INT_MAX);
}

}  // namespace
}  // namespace tapgrid
