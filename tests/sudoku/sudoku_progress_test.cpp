// The stored level as the player meets it: first run, wrap-around, and stored values the
// program never writes.
#include "sudoku/sudoku_progress.h"

#include <gtest/gtest.h>

#include <climits>

#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

using testing::kPressTime;

// Checks how the stored level number turns into the level shown, the board played and the levels
// that Next and Previous lead to. Some tests ask SudokuProgress directly over the settings store,
// others go through the play scene and its buttons; both meet in the "SudokuLevel" key. A number
// outside the bank stays stored as it is and is brought into range only to pick a board.
class SudokuProgressTest : public testing::SudokuTest {};

TEST_F(SudokuProgressTest, AnAbsentKeyIsLevelIndexZero) {
  SudokuProgress progress(settings);
  EXPECT_EQ(progress.getSudokuLevel(), 0);
  EXPECT_EQ(progress.getSudokuDisplayLevel(), 1);
  progress.loadData();
  EXPECT_EQ(progress.getProblemStatementsForLevel(progress.getSudokuLevel()), bank().getProblem(0));
  // This is the highest level index, not a count: the levels run from 0 to 9.
  EXPECT_EQ(progress.getTotalLevels(), 9);
  progress.saveSudokuLevel(6);
  EXPECT_EQ(settings.getInt("SudokuLevel", -1), 6);
}

TEST_F(SudokuProgressTest, StoredValuesOutsideTheBankShowAsStoredAndPlayTheNearestEnd) {
  struct Case {
    int stored;
    const char* levelLabel;
    int playedLevel;
    int afterNext;
    int afterPrevious;
  };
  // A stored 12 is labelled 13, plays level 9, and steps to 0 or 11. The label of INT_MAX stays at
  // INT_MAX, as adding one would overflow.
  const Case cases[] = {
      {12, "Level : 13", 9, 0, 11},
      {-4, "Level : -3", 0, -3, 9},
      {INT_MAX, "Level : 2147483647", 9, 0, INT_MAX - 1},
      {INT_MIN, "Level : -2147483647", 0, INT_MIN + 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    for (const char* button : {"Button_Next", "Button_Previous"}) {
      // Each button needs its own start, since the first tap already changes the stored level.
      startPlay(c.stored);
      EXPECT_EQ(label("Label_Level"), c.levelLabel);
      EXPECT_EQ(board(), problemOf(c.playedLevel));
      EXPECT_EQ(manager().getLevelSolution(), bank().getAnswer(c.playedLevel));
      tapAndWait(button);
      const bool next = std::string(button) == "Button_Next";
      EXPECT_EQ(settings.getInt("SudokuLevel", 0), next ? c.afterNext : c.afterPrevious);
    }
  }
}

TEST_F(SudokuProgressTest, StoredValuesReadAndStepUnderSudokusOwnArithmetic) {
  struct Case {
    int stored;
    int level;
    int display;
    int next;
    int previous;
  };
  // Next wraps to 0 from 9 upwards and otherwise adds one, so -4 gives -3. Previous wraps to 9
  // from 0 downwards and otherwise subtracts one, so 12 gives 11.
  const Case cases[] = {
      {0, 0, 1, 1, 9},
      {8, 8, 9, 9, 7},
      {9, 9, 10, 0, 8},
      {10, 10, 11, 0, 9},
      {12, 12, 13, 0, 11},
      {-1, -1, 0, 0, 9},
      {-4, -4, -3, -3, 9},
      {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX - 1},
      {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    settings.setInt("SudokuLevel", c.stored);
    const SudokuProgress progress(settings);
    EXPECT_EQ(progress.getSudokuLevel(), c.level);
    EXPECT_EQ(progress.getSudokuDisplayLevel(), c.display);
    EXPECT_EQ(progress.getNextLevel(), c.next);
    EXPECT_EQ(progress.getPreviousLevel(), c.previous);
    EXPECT_EQ(settings.getInt("SudokuLevel", 0), c.stored) << "reading never writes";
  }
  settings.setText("SudokuLevel", "seven");
  EXPECT_EQ(SudokuProgress(settings).getSudokuLevel(), 0) << "a text reads as absent";
}

TEST_F(SudokuProgressTest, ARestartShowsTheUntouchedProblemOfTheStoredLevel) {
  startPlay(4);
  enter(0, 0, "1");
  tapAndWait("Button_Hint");
  // A fresh engine on the same store is a restart of the app.
  RecordingServices otherServices;
  // This engine is given the settings but not savedGames, so only the level carries over, without
  // the entry or the hint.
  Engine restarted(settings, otherServices, random);
  registerAllScenes(restarted);
  ASSERT_TRUE(restarted.start(kPlayScene));
  const auto* grid = restarted.scene()->find("Board")->getComponent<MainGrid>();
  EXPECT_EQ(grid->getGrid(), problemOf(4));
}

}  // namespace
}  // namespace tapgrid::sudoku
