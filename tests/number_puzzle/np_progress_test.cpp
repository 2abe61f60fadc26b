// The stored level: how every stored value reads, and what Next and Previous store.
#include "number_puzzle/np_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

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
  // The level is the remainder by 7, never negative: 13 and -8 both give 6, and INT_MAX, one more
  // than a multiple of 7, gives 1. Board size is the level plus 3. The next value is not wrapped,
  // so level 6 stores 7, while previous at level 0 stores 6.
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

  // A value of the wrong type reads like an absent one, as level 0.
  MemorySettingsStore text(SettingMap{{"Np_Level", std::string("five")}});
  EXPECT_EQ(NP_Progress::getLevel(text), 0);
  EXPECT_EQ(NP_Progress::getTotalLevels(), 7);
}

TEST(NumberPuzzleProgress, NextAndPreviousStoreWhatTheLevelButtonsAlwaysStored) {
  // From hand-edited values too: each press reads the level first, then steps from it.
  struct Case {
    int stored;
    std::vector<const char*> presses;
    std::vector<int> storedAfter;
  };
  // From 5, Next stores 6, then 7. The 7 reads as level 0, so the third press stores 1; stepping
  // from the raw 7 would give 8.
  const Case cases[] = {
      {5, {"next", "next", "next"}, {6, 7, 1}},
      {7, {"previous", "previous"}, {6, 5}},
      {0, {"previous", "next"}, {6, 7}},
      {-1, {"next"}, {7}},
      {13, {"previous"}, {5}},
      {INT_MIN, {"next", "previous"}, {6, 5}},
      {INT_MAX, {"previous", "previous"}, {0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    MemorySettingsStore settings;
    NP_Progress::saveLevel(settings, c.stored);
    std::vector<int> stored;
    // The std::string copy makes the test against "next" compare text; on the const char pointers
    // it would compare addresses.
    for (const std::string press : c.presses) {
      NP_Progress::saveLevel(settings, press == "next"
                                           ? NP_Progress::nextLevelToStore(settings)
                                           : NP_Progress::previousLevelToStore(settings));
      stored.push_back(settings.getInt("Np_Level", 0));
    }
    EXPECT_EQ(stored, c.storedAfter);
  }
}

TEST(NumberPuzzleProgress, ThePolicyStepsFromEveryLevel) {
  const LevelPolicy& levels = npLevels();
  for (int level = 0; level < 7; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(levels.read(level), level);
    EXPECT_EQ(levels.next(level), level + 1) << "no wrap: the last level stores 7";
    EXPECT_EQ(levels.previous(level), level == 0 ? 6 : level - 1);
    // The 7 stored after the last level reads back as level 0, so the board is 3 x 3 again. From
    // the other levels the next board is one larger than the level's own: level + 3 + 1.
    EXPECT_EQ(boardSizeOf(levels.read(levels.next(level))), level == 6 ? 3 : level + 4);
  }
}

}  // namespace
}  // namespace tapgrid::number_puzzle
