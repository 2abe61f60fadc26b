// The stored level: how every stored value reads, and what Next and Previous store.
#include "number_puzzle/np_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tapgrid::number_puzzle {
namespace {

TEST(NumberPuzzleProgress, StoredValuesReadAsOneOfSevenLevels) {
  struct Case {
    int stored;
    int level;
    int boardSize;
    int next;
    int previous;
  };
  const Case cases[] = {
      {0, 0, 3, 1, 6},       {3, 3, 6, 4, 2},       {6, 6, 9, 7, 5},  {7, 0, 3, 1, 6},
      {13, 6, 9, 7, 5},      {-1, 6, 9, 7, 5},      {-7, 0, 3, 1, 6}, {-8, 6, 9, 7, 5},
      {INT_MAX, 1, 4, 2, 0}, {INT_MIN, 5, 8, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    MemorySettingsStore settings;
    NP_Progress::saveLevel(settings, c.stored);
    EXPECT_EQ(settings.getInt("Np_Level", 0), c.stored);  // saved unchanged
    EXPECT_EQ(NP_Progress::getLevel(settings), c.level);
    EXPECT_EQ(NP_Progress::getBoardSize(settings), c.boardSize);
    EXPECT_EQ(NP_Progress::nextLevelToStore(settings), c.next);
    EXPECT_EQ(NP_Progress::previousLevelToStore(settings), c.previous);
  }
}

TEST(NumberPuzzleProgress, AnAbsentOrTextValueIsTheFirstLevel) {
  MemorySettingsStore absent;
  EXPECT_EQ(NP_Progress::getLevel(absent), 0);
  EXPECT_EQ(NP_Progress::getBoardSize(absent), 3);
  EXPECT_TRUE(absent.entries().empty());  // reading writes nothing

  MemorySettingsStore text(SettingMap{{"Np_Level", std::string("five")}});
  EXPECT_EQ(NP_Progress::getLevel(text), 0);
  EXPECT_EQ(NP_Progress::getTotalLevels(), 7);
}

}  // namespace
}  // namespace tapgrid::number_puzzle
