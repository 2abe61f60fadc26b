// The stored level and opponent, including values only a hand-edited file can hold.
#include "tic_tac_toe/ttt_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tapgrid::tic_tac_toe {
namespace {

// Checks how the stored level and opponent are read and written, using in-memory settings. Reading
// is forgiving: a level of any size is reduced to 0 to 4, and absent or unsuitable values fall
// back to defaults. Writing keeps the number as given, so the reduction must happen on every read.
TEST(TTT_Progress, AbsentKeysMeanA3x3MatchAgainstTheComputer) {
  const MemorySettingsStore settings;
  EXPECT_EQ(TTT_Progress::getLevel(settings), 0);
  EXPECT_EQ(TTT_Progress::getBoardSize(settings), 3);
  EXPECT_EQ(TTT_Progress::getComputerPlayerNum(settings), 1);
  EXPECT_EQ(TTT_Progress::getTotalLevels(), 5);
}

TEST(TTT_Progress, TheStoredLevelReadsAsItsRemainderModuloFive) {
  struct Case {
    int stored;
    int level;
  };
  // The remainder is never negative, unlike that of the % operator: -6 % 5 is -1 in C++, which
  // must read as 4, and INT_MIN % 5 is -3, which must read as 2.
  const Case cases[] = {{0, 0},  {4, 4},  {5, 0},       {7, 2},      {-1, 4},
                        {-5, 0}, {-6, 4}, {INT_MAX, 2}, {INT_MIN, 2}};
  for (const Case& c : cases) {
    MemorySettingsStore settings;
    TTT_Progress::saveLevel(settings, c.stored);
    EXPECT_EQ(settings.getInt("TTT_Level", 0), c.stored) << "saved unreduced";
    EXPECT_EQ(TTT_Progress::getLevel(settings), c.level) << c.stored;
    EXPECT_EQ(TTT_Progress::getBoardSize(settings), c.level + 3) << c.stored;
  }
}

TEST(TTT_Progress, NextStoresTheLevelReadPlusOneWithoutWrapping) {
  struct Case {
    SettingValue stored;
    int storedAfterNext;
  };
  // The stored value is reduced before one is added, so INT_MAX reads as 2 and stores 3 without
  // overflowing. Level 4 stores 5, which later reads as 0. Text is not taken as a number: "4"
  // reads as the default 0 and stores 1.
  const Case cases[] = {{0, 1},       {3, 4},       {4, 5},
                        {5, 1},       {-1, 5},      {12, 3},
                        {INT_MAX, 3}, {INT_MIN, 3}, {std::string("4"), 1}};
  for (const Case& c : cases) {
    MemorySettingsStore settings(SettingMap{{"TTT_Level", c.stored}});
    TTT_Progress::saveNextLevel(settings);
    EXPECT_EQ(settings.getInt("TTT_Level", 0), c.storedAfterNext);
  }
}

TEST(TTT_Progress, OnlyOneAndMinusOneChooseTheOpponent) {
  struct Case {
    SettingValue stored;
    int computerPlayerNum;
  };
  // Only the integer -1 selects a friend. The text "-1" has the wrong type and falls back to the
  // computer, as do 0, 2 and -2.
  const Case cases[] = {{1, 1}, {-1, -1}, {0, 1}, {2, 1}, {-2, 1}, {std::string("-1"), 1}};
  for (const Case& c : cases) {
    MemorySettingsStore settings(SettingMap{{"isOpponentComputer", c.stored}});
    EXPECT_EQ(TTT_Progress::getComputerPlayerNum(settings), c.computerPlayerNum);
  }
  MemorySettingsStore settings;
  TTT_Progress::saveComputerPlayerNum(settings, -1);
  EXPECT_EQ(settings.getInt("isOpponentComputer", 0), -1);
  EXPECT_EQ(TTT_Progress::getComputerPlayerNum(settings), -1);
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
