// The stored level: first run, the wrap of next and previous, and values no button writes.
#include "magic_square/ms_progress.h"

#include <gtest/gtest.h>

#include <climits>

namespace tapgrid::magic_square {
namespace {

// Pins down how the one stored integer turns into a level. Reading reduces it to an index from 0
// to 4, from which the displayed number (plus 1) and the board's order (plus 3) follow. Next and
// previous start from the index as read, not from the raw value, and write their result back for
// the following read to reduce.
TEST(MS_Progress, AnAbsentKeyPlaysTheFirstLevel) {
  MemorySettingsStore settings;
  EXPECT_EQ(MS_Progress::getLevel(settings), 0);
  EXPECT_EQ(MS_Progress::getDisplayLevel(settings), 1);
  EXPECT_EQ(MS_Progress::getBoardSize(settings), 3);
  EXPECT_EQ(MS_Progress::getTotalLevels(), 5);
  MS_Progress::saveLevel(settings, 3);
  EXPECT_EQ(settings.getInt("MS_Level", -1), 3);
  EXPECT_EQ(MS_Progress::getBoardSize(settings), 6);
}

TEST(MS_Progress, EveryStoredIntegerPlaysAnOrderFromThreeToSeven) {
  struct Case {
    int stored;
    int level;
  };
  // The reduced level is never negative: -7 leaves -2, and adding 5 gives 3, while -5 leaves 0 and
  // must stay 0. INT_MIN leaves -3 and so reads as 2.
  const Case cases[] = {{4, 4},  {5, 0},  {7, 2},       {-1, 4},
                        {-5, 0}, {-7, 3}, {INT_MAX, 2}, {INT_MIN, 2}};
  for (const Case& c : cases) {
    MemorySettingsStore settings({{"MS_Level", c.stored}});
    EXPECT_EQ(MS_Progress::getLevel(settings), c.level) << c.stored;
    EXPECT_EQ(MS_Progress::getDisplayLevel(settings), c.level + 1) << c.stored;
    EXPECT_EQ(MS_Progress::getBoardSize(settings), c.level + 3) << c.stored;
  }
  // A text where a number belongs reads as absent.
  MemorySettingsStore text({{"MS_Level", std::string("three")}});
  EXPECT_EQ(MS_Progress::getLevel(text), 0);
}

TEST(MS_Progress, NextAndPreviousWrapAroundTheFiveLevels) {
  // The wrap is uneven: after 4 comes 5, left for the read to reduce, while before 0 comes 4
  // directly.
  const int after[] = {1, 2, 3, 4, 5};
  const int before[] = {4, 0, 1, 2, 3};
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(MS_Progress::levelAfter(level), after[level]) << level;
    EXPECT_EQ(MS_Progress::levelBefore(level), before[level]) << level;
  }
  // Next from the last level stores 5, which reads back as the first.
  MemorySettingsStore settings;
  MS_Progress::saveLevel(settings, MS_Progress::levelAfter(4));
  EXPECT_EQ(MS_Progress::getDisplayLevel(settings), 1);
}

TEST(MS_Progress, NextAndPreviousStoreFromHandEditedValuesAsBefore) {
  struct Case {
    SettingValue stored;
    const char* what;
    int next;
    int previous;
  };
  // 7 reads as 2, so next stores 3 and not 8. INT_MAX also reads as 2, which keeps the step from
  // overflowing.
  const Case cases[] = {
      {0, "the first level", 1, 4},
      {4, "the last level", 5, 3},
      {5, "what next stores after the last", 1, 4},
      {7, "above the range", 3, 1},
      {-1, "below the range", 5, 3},
      {-5, "a negative multiple", 1, 4},
      {INT_MAX, "the largest integer", 3, 1},
      {INT_MIN, "the smallest integer", 3, 1},
      {std::string("three"), "a text", 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySettingsStore forward({{"MS_Level", c.stored}});
    MS_Progress::storeNext(forward);
    // -100 is no expected result, so it shows up if the text was not replaced by an integer.
    EXPECT_EQ(forward.getInt("MS_Level", -100), c.next);
    MemorySettingsStore backward({{"MS_Level", c.stored}});
    MS_Progress::storePrevious(backward);
    EXPECT_EQ(backward.getInt("MS_Level", -100), c.previous);
  }
}

}  // namespace
}  // namespace tapgrid::magic_square
