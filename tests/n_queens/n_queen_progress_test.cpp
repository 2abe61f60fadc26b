// The stored level: first run, the wrap at both ends, and stored values the game never writes.
#include "n_queens/n_queen_progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "n_queens/n_queen_constants.h"

namespace tapgrid::n_queens {
namespace {

// Exercises level storage without an engine, using an in-memory settings store for each case.
// Level indices run from 0 to 16 and the board is four wider than the index. Clamping happens when
// a value is read or stepped from, and the store changes only on an explicit save.
constexpr const char* kKey = N_Queen_Constants::nQueenInfoStoreKey;

TEST(NQueenProgress, AnAbsentKeyIsTheFirstLevelAndReadingWritesNothing) {
  MemorySettingsStore settings;
  const N_Queen_Progress progress(settings);
  EXPECT_EQ(progress.getNqueenLevel(), 0);
  EXPECT_EQ(boardSizeOf(progress.getNqueenLevel()), 4);
  // The default level comes from the read alone; the store must stay empty.
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_EQ(N_Queen_Progress::getTotalLevels(), 16);
}

TEST(NQueenProgress, SavedLevelsReadBack) {
  MemorySettingsStore settings;
  N_Queen_Progress progress(settings);
  progress.saveNqueenLevel(16);
  EXPECT_EQ(settings.getInt(kKey, -1), 16);
  EXPECT_EQ(progress.getNqueenLevel(), 16);
  EXPECT_EQ(boardSizeOf(progress.getNqueenLevel()), 20);
}

TEST(NQueenProgress, AStoredTextReadsAsAbsent) {
  // Text that looks like a number is not converted: 12 would have meant a 16 x 16 board.
  MemorySettingsStore settings(SettingMap{{kKey, std::string("12")}});
  EXPECT_EQ(N_Queen_Progress(settings).getNqueenLevel(), 0);
}

// Stored 100 reads as 16, so the next level wraps to 0 and the previous is 15. Clamping has to
// come before the step, since adding one to INT_MAX or taking one from INT_MIN would overflow.
TEST(NQueenProgress, StoredValuesAreClampedBeforeEveryUse) {
  struct Case {
    int stored;
    int level;
    int boardSize;
    int next;
    int previous;
  };
  const Case cases[] = {
      {0, 0, 4, 1, 16},    {1, 1, 5, 2, 0},      {15, 15, 19, 16, 14},     {16, 16, 20, 0, 15},
      {17, 16, 20, 0, 15}, {100, 16, 20, 0, 15}, {INT_MAX, 16, 20, 0, 15}, {-1, 0, 4, 1, 16},
      {-4, 0, 4, 1, 16},   {-10, 0, 4, 1, 16},   {INT_MIN, 0, 4, 1, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    MemorySettingsStore settings(SettingMap{{kKey, c.stored}});
    const std::int32_t level = N_Queen_Progress(settings).getNqueenLevel();
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(boardSizeOf(level), c.boardSize);
    EXPECT_EQ(nextLevelIndex(level), c.next);
    EXPECT_EQ(previousLevelIndex(level), c.previous);
    // Raw stored values wrap from the clamped index, never past it.
    EXPECT_EQ(nextLevelIndex(c.stored), c.next);
    EXPECT_EQ(previousLevelIndex(c.stored), c.previous);
    // Reading an out-of-range value does not rewrite it.
    EXPECT_EQ(settings.getInt(kKey, 0), c.stored);
  }
}

}  // namespace
}  // namespace tapgrid::n_queens
