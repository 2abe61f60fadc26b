// The play controller as a player meets it: start, entries, the two refusals, hints,
// verification, messages and the level buttons.
#include "magic_square/ms_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ms_fixture.h"

namespace tapgrid::magic_square {
namespace {

using testing::kPressTime;

constexpr const char* kUsed = "Can not add this number. It is already used.";
constexpr const char* kNoHints = "No more Hints are available.";

class MagicSquareManagerTest : public testing::MagicSquareTest {
 protected:
  int filledCells() const {
    int filled = 0;
    for (const auto& row : board()) {
      for (const int value : row) filled += value != -1 ? 1 : 0;
    }
    return filled;
  }
};

TEST_F(MagicSquareManagerTest, EachStoredLevelStartsItsOwnEmptyBoard) {
  struct Case {
    int stored;
    int order;
    const char* level;
    const char* target;
  };
  const Case cases[] = {
      {-100, 3, "Level : 1", "Target : 15"},  // nothing stored
      {1, 4, "Level : 2", "Target : 34"},
      {2, 5, "Level : 3", "Target : 65"},
      {3, 6, "Level : 4", "Target : 111"},
      {4, 7, "Level : 5", "Target : 175"},
      {7, 5, "Level : 3", "Target : 65"},
      {-1, 7, "Level : 5", "Target : 175"},  // a hand-edited store
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    if (c.stored != -100) settings.setInt("MS_Level", c.stored);
    ASSERT_TRUE(engine.start(kPlayScene));
    EXPECT_EQ(manager().getBoardSize(), c.order);
    EXPECT_EQ(board(), makeGrid(c.order, -1));
    EXPECT_EQ(label("Label_Level"), c.level);
    EXPECT_EQ(label("Label_Target"), c.target);
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
    for (const char* hidden : {"Keyboard", "ErrorView", "MessageView"}) {
      EXPECT_FALSE(shown(hidden)) << hidden;
    }
    // The solution is built a moment after the start, long before any tap can act.
    EXPECT_TRUE(manager().getSolutionMatrix().empty());
    engine.advance(0.01);
    EXPECT_EQ(manager().getSolutionMatrix(), MS_Solution::getSolutionMatrix(c.order));
  }
}

TEST_F(MagicSquareManagerTest, AcceptedAndEmptyEntriesCountMovesAndCloseTheKeyboard) {
  startPlay();
  tapAndWait(cellName(1, 1));
  EXPECT_TRUE(shown("Keyboard"));
  EXPECT_TRUE(shown("Selection"));
  type("5");
  EXPECT_EQ(label("Label_Input"), "5");
  tapAndWait("Key_Ok");
  EXPECT_EQ(board()[1][1], 5);
  EXPECT_EQ(cellLabel(1, 1).text(), "5");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");
  EXPECT_FALSE(shown("Keyboard"));
  EXPECT_FALSE(shown("Selection"));
  EXPECT_EQ(label("Label_Input"), "");

  // The cell may take its own number again; OK with nothing typed empties it.
  enter(1, 1, "5");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 2");
  enter(1, 1, "");
  EXPECT_EQ(board()[1][1], -1);
  EXPECT_EQ(cellLabel(1, 1).text(), "");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 3");
  EXPECT_EQ(manager().numbersUsed(), std::set<std::int32_t>{});
}

TEST_F(MagicSquareManagerTest, RefusedEntriesShowTheirMessageForTwoSeconds) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"10", "Please enter number between \n 1 to 9"},
      {"0", "Please enter number between \n 1 to 9"},
      {"4294967301", "Please enter number between \n 1 to 9"},  // would wrap to 5
      {"99999999999999999999", "Please enter number between \n 1 to 9"},
      {"4", kUsed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    startPlay();
    enter(0, 0, "4");
    enter(2, 2, "8");
    enter(2, 2, c.typed);
    EXPECT_EQ(board()[2][2], 8);
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 2");
    EXPECT_FALSE(shown("Keyboard"));
    EXPECT_EQ(label("Label_Input"), "");
    ASSERT_TRUE(shown("ErrorView"));
    EXPECT_EQ(label("Label_Error"), c.message);
    engine.advance(1.999);
    EXPECT_TRUE(shown("ErrorView"));
    engine.advance(0.001);
    EXPECT_FALSE(shown("ErrorView"));
  }
}

TEST_F(MagicSquareManagerTest, TheRangeMessageNamesTheLargestNumberOfTheLevel) {
  startPlay(4);
  enter(0, 0, "50");
  EXPECT_EQ(label("Label_Error"), "Please enter number between \n 1 to 49");
  enter(0, 0, "49");
  EXPECT_EQ(board()[0][0], 49);
}

TEST_F(MagicSquareManagerTest, UsedNumbersNeverDriftFromTheBoard) {
  startPlay();
  enter(0, 0, "5");
  // Tapping the cell and having the entry refused leaves its number on the board and used.
  enter(0, 0, "12");
  EXPECT_EQ(board()[0][0], 5);
  enter(0, 1, "5");
  EXPECT_EQ(label("Label_Error"), kUsed);
  EXPECT_EQ(board()[0][1], -1);
  // Tapping the cell and moving on to another cell does not free the number either.
  tapAndWait(cellName(0, 0));
  enter(1, 1, "5");
  EXPECT_EQ(board()[1][1], -1);
  // Nine 5s would pass every sum; the second one never gets onto the board.
  EXPECT_EQ(manager().numbersUsed(), std::set<std::int32_t>{5});
  // Emptying a cell frees its number.
  enter(0, 0, "");
  enter(1, 1, "5");
  EXPECT_EQ(board()[1][1], 5);
}

TEST_F(MagicSquareManagerTest, HintsComeFromTheSolutionAndNeverCopyANumber) {
  startPlay();
  const Grid& solution = manager().getSolutionMatrix();  // 2 7 6 / 9 5 1 / 4 3 8
  // The player writes the top-left cell's number elsewhere: that cell can get no hint.
  enter(2, 2, "2");
  for (int hint = 0; hint < 3; ++hint) tapAndWait("Button_Hint");
  EXPECT_EQ(manager().getHintCount(), 3);
  EXPECT_EQ(filledCells(), 4);
  EXPECT_EQ(board()[0][0], -1);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (board()[r][c] == -1 || (r == 2 && c == 2)) continue;
      EXPECT_EQ(board()[r][c], solution[r][c]) << r << "," << c;
      EXPECT_FALSE(cell(r, c).getIsTouchable());
    }
  }
  EXPECT_EQ(manager().numbersUsed().size(), 4u);
  // A hint counts no move.
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");

  tapAndWait("Button_Hint");
  EXPECT_EQ(label("Label_Error"), kNoHints);
  EXPECT_TRUE(shown("ErrorView"));
  EXPECT_EQ(filledCells(), 4);

  // Reset: hinted cells are empty and touchable again, and n new hints are allowed.
  tapAndWait("Button_Reset");
  EXPECT_EQ(board(), makeGrid(3, -1));
  EXPECT_FALSE(shown("ErrorView"));
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(cell(r, c).getIsTouchable());
  }
  for (int hint = 0; hint < 3; ++hint) tapAndWait("Button_Hint");
  EXPECT_EQ(filledCells(), 3);
  EXPECT_FALSE(shown("ErrorView"));
}

TEST_F(MagicSquareManagerTest, AHintWithNoFreeCellIsNotCounted) {
  startPlay();
  // Solution 2 7 6 / 9 5 1 / 4 3 8; the only empty cell's 2 sits where the 8 belongs.
  const char* numbers[3][3] = {{"", "7", "6"}, {"9", "5", "1"}, {"4", "3", "2"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (r + c > 0) enter(r, c, numbers[r][c]);
    }
  }
  tapAndWait("Button_Hint");
  EXPECT_EQ(manager().getHintCount(), 0);
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_FALSE(shown("ErrorView"));

  enter(0, 0, "8");  // the board is full now
  tapAndWait(cellName(0, 1));
  tapAndWait("Button_Hint");
  EXPECT_EQ(manager().getHintCount(), 0);
  EXPECT_FALSE(shown("Keyboard"));
}

TEST_F(MagicSquareManagerTest, TheLastKeyboardEntryVerifiesButTheLastHintDoesNot) {
  for (int order = 3; order <= 7; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    startPlay(order - 3);
    const int last = order - 1;
    enterSolution([last](int r, int c) { return !(r == last && c == last); });
    EXPECT_FALSE(shown("MessageView"));
    enterSolution([last](int r, int c) { return r == last && c == last; });
    ASSERT_TRUE(shown("MessageView"));
    EXPECT_TRUE(shown("SuccessImage"));
    EXPECT_FALSE(shown("FailureImage"));
    EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(order * order));
  }

  startPlay(0);
  enterSolution([](int r, int c) { return !(r == 0 && c == 0); });
  tapAndWait("Button_Hint");
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_FALSE(shown("MessageView"));
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("SuccessImage"));
}

TEST_F(MagicSquareManagerTest, VerifyShowsFailureAndTheResultStaysUntilReset) {
  startPlay();
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("FailureImage"));
  EXPECT_FALSE(shown("SuccessImage"));
  // The board stays playable under the result.
  enter(0, 0, "2");
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_TRUE(shown("FailureImage"));
  tapAndWait("Button_Reset");
  EXPECT_FALSE(shown("MessageView"));

  // A wrong full board is judged at once.
  const char* wrong[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_FALSE(shown("MessageView"));
      enter(r, c, wrong[r][c]);
    }
  }
  EXPECT_TRUE(shown("FailureImage"));
}

TEST_F(MagicSquareManagerTest, ANewMessageReplacesTheOneShowingForItsFullTime) {
  startPlay();
  enter(0, 0, "4");
  enter(1, 1, "10");
  EXPECT_EQ(label("Label_Error"), "Please enter number between \n 1 to 9");
  engine.advance(1.0);
  enter(1, 1, "4");  // 0.6 s of taps: the second message is up 1.6 s after the first
  EXPECT_EQ(label("Label_Error"), kUsed);
  engine.advance(1.9);
  EXPECT_TRUE(shown("ErrorView"));
  EXPECT_EQ(label("Label_Error"), kUsed);
  engine.advance(0.1);
  EXPECT_FALSE(shown("ErrorView"));

  // Reset hides a message at once; its timer does not hide a later one early.
  enter(1, 1, "10");
  engine.advance(0.5);
  tapAndWait("Button_Reset");
  EXPECT_FALSE(shown("ErrorView"));
  enter(1, 1, "10");  // up 1.5 s after the first: that one's time ends 0.5 s from now
  engine.advance(1.5);
  EXPECT_TRUE(shown("ErrorView"));
}

TEST_F(MagicSquareManagerTest, NextPreviousAndHome) {
  struct Case {
    int stored;
    const char* button;
    int storedAfter;
    const char* scene;
    int orderAfter;
  };
  const Case cases[] = {
      {0, "Button_Next", 1, kPlayScene, 4},
      {4, "Button_Next", 5, kPlayScene, 3},  // 5 reads back as the first level
      {0, "Button_Previous", 4, kPlayScene, 7},
      {3, "Button_Previous", 2, kPlayScene, 5},
      {-1, "Button_Next", 5, kPlayScene, 3},  // read as the last level
      {2, "Button_Home", 2, kLandingScene, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.stored));
    startPlay(c.stored);
    enter(0, 0, "1");
    tap(c.button);
    engine.advance(kPressTime - 0.001);
    EXPECT_EQ(engine.sceneName(), kPlayScene);
    engine.advance(0.001);
    EXPECT_EQ(engine.sceneName(), c.scene);
    EXPECT_EQ(storedLevel(), c.storedAfter);
    if (c.orderAfter == 0) continue;
    EXPECT_EQ(manager().getBoardSize(), c.orderAfter);
    EXPECT_EQ(board(), makeGrid(c.orderAfter, -1));
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  }
}

TEST_F(MagicSquareManagerTest, TapsActAfterTheirPress) {
  startPlay();
  const Vec3 rest = object("Cell_0_0").localScale();
  tap("Cell_0_0");
  EXPECT_FLOAT_EQ(object("Cell_0_0").localScale().x, rest.x - 0.07f);
  engine.advance(0.1);
  EXPECT_FLOAT_EQ(object("Cell_0_0").localScale().x, rest.x);
  engine.advance(0.099);
  EXPECT_FALSE(shown("Keyboard"));
  engine.advance(0.001);
  ASSERT_TRUE(shown("Keyboard"));

  tap("Key_7");
  EXPECT_FLOAT_EQ(object("Key_7").localScale().y, object("Key_8").localScale().y - 0.01f);
  engine.advance(0.199);
  EXPECT_EQ(label("Label_Input"), "");
  engine.advance(0.001);
  EXPECT_EQ(label("Label_Input"), "7");

  tap("Button_Hint");
  engine.advance(0.199);
  EXPECT_EQ(filledCells(), 0);
  engine.advance(0.001);
  EXPECT_EQ(filledCells(), 1);
}

TEST_F(MagicSquareManagerTest, ACellHintedWhileItsPressRanStaysTheHints) {
  startPlay();
  // Fill all but one cell, so the hint can only go to the cell being pressed.
  enterSolution([](int r, int c) { return !(r == 1 && c == 1); });
  tap("Button_Hint");
  engine.advance(0.05);
  tap(cellName(1, 1));
  engine.advance(kPressTime);
  EXPECT_EQ(board()[1][1], 5);
  EXPECT_FALSE(shown("Keyboard"));
}

}  // namespace
}  // namespace tapgrid::magic_square
