// The board on the real engine: its layout for every size, the symbols its cells show,
// and which taps a cell takes.
#include <gtest/gtest.h>

#include "framework/screens.h"
#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

// Plays matches on the real scene and checks where the cells lie, what symbols they show and when
// they accept a tap. Layout is checked twice, in the board's own coordinates against a table and
// in world coordinates against the side column and the view. The other tests follow a cell from a
// tap through its press to the mark, and then back to empty by a reset.
class TTT_BoardViewTest : public testing::TicTacToeTest {};

using testing::kO;
using testing::kX;

TEST_F(TTT_BoardViewTest, EveryBoardSizeIsLaidOutByTheGridRuleAndStaysClearOfTheSideColumn) {
  struct Case {
    int level;
    float width;
    float height;
    Vec3 first;
    Vec3 last;
  };
  // Cells are 10/n wide and 7.2/n high with gaps of 0.05, starting from the board's left edge at
  // -4 and top edge at 4. For n = 3 the first centre is -4 + 3.3333/2 = -2.3333, and the last is
  // two steps of 3.3833 further, at 4.4333.
  const Case cases[] = {
      {0, 3.3333f, 2.4f, {-2.3333f, 2.8f, 0.0f}, {4.4333f, -2.1f, 0.0f}},
      {1, 2.5f, 1.8f, {-2.75f, 3.1f, 0.0f}, {4.9f, -2.45f, 0.0f}},
      {2, 2.0f, 1.44f, {-3.0f, 3.28f, 0.0f}, {5.2f, -2.68f, 0.0f}},
      {3, 1.6667f, 1.2f, {-3.1667f, 3.4f, 0.0f}, {5.4167f, -2.85f, 0.0f}},
      {4, 1.4286f, 1.0286f, {-3.2857f, 3.4857f, 0.0f}, {5.5857f, -2.9857f, 0.0f}},
  };
  const float sideColumnRight = kSideColumnX + kSideColumnWidth * 0.5f;
  for (const Case& c : cases) {
    // Level 0 is the 3x3 board and level 4 the 7x7 one.
    const int n = c.level + 3;
    SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n));
    startMatch(c.level);
    ASSERT_EQ(grid().getMyGridElementArr().size(), static_cast<std::size_t>(n));
    const GameObject& first = object(cellName(0, 0));
    const GameObject& last = object(cellName(n - 1, n - 1));
    EXPECT_EQ(first.parent(), &object("Board"));
    for (const auto& [cell, expected] : {std::pair{&first, c.first}, std::pair{&last, c.last}}) {
      // The table is rounded to four decimals, so an exact comparison would fail.
      EXPECT_NEAR(cell->localPosition().x, expected.x, 1e-3f);
      EXPECT_NEAR(cell->localPosition().y, expected.y, 1e-3f);
      EXPECT_FLOAT_EQ(cell->localPosition().z, 0.0f);
      EXPECT_NEAR(cell->localScale().x, c.width, 1e-3f);
      EXPECT_NEAR(cell->localScale().y, c.height, 1e-3f);
    }
    const auto& element = *last.getComponent<TTT_GridElement>();
    EXPECT_EQ(element.getMyPos().x(), n - 1);
    EXPECT_EQ(element.getMyPos().y(), n - 1);
    // As the player sees it: the board clear of the side column and inside the view, and
    // every cell a comfortable target.
    const float left = first.worldPosition().x - first.worldScale().x * 0.5f;
    const float right = last.worldPosition().x + last.worldScale().x * 0.5f;
    const float top = first.worldPosition().y + first.worldScale().y * 0.5f;
    const float bottom = last.worldPosition().y - last.worldScale().y * 0.5f;
    EXPECT_GT(left, sideColumnRight);
    EXPECT_LT(right, kSceneWidth * 0.5f);
    EXPECT_LT(top, kSceneHeight * 0.5f);
    EXPECT_GT(bottom, -kSceneHeight * 0.5f);
    // Measured in world scale, so a shrunken board counts; the 7x7 cells are the tightest case.
    EXPECT_GE(last.worldScale().y, 0.9f);
  }
}

TEST_F(TTT_BoardViewTest, CellsShowTheMoverSymbolAndTheWinColourUntilTheNextReset) {
  startFriendMatch();
  play(0, 0);
  play(1, 1);
  EXPECT_EQ(symbol(0, 0), kX);
  EXPECT_EQ(symbol(1, 1), kO);
  EXPECT_EQ(symbol(2, 2), "");
  auto& grid = *object("Board").getComponent<TTT_MainGrid>();
  // Called directly, with no line won, to test the colouring apart from the win check. The red is
  // markup inside the text, so the reset has to replace the text itself.
  grid.updateElementsForSelectedElementForWin({1, 1}, 3);
  EXPECT_EQ(symbol(1, 1), "<color=red>O</color>");
  grid.updateElementsForSelectedElementForWin({2, 2}, 3);
  EXPECT_EQ(symbol(2, 2), "") << "an empty cell has no symbol to colour";

  tapAndWait("Button_Reset");
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const GameObject& cell = object(cellName(r, c) + "_Symbol");
      EXPECT_EQ(symbol(r, c), "");
      EXPECT_EQ(cell.getComponent<TextLabel>()->style().color, *namedColor("white"));
      EXPECT_TRUE(object(cellName(r, c)).getComponent<TTT_GridElement>()->getIsClickable());
      EXPECT_EQ(valueAt(r, c), -1);
    }
  }
}

TEST_F(TTT_BoardViewTest, AMarkedCellIgnoresTapsAndAnEmptyOneActsAfterItsPress) {
  startFriendMatch();
  const Vec3 rest = object(cellName(0, 0)).localScale();
  tapCell(0, 0);
  EXPECT_NEAR(object(cellName(0, 0)).localScale().x, rest.x - 0.07f, 1e-5f);
  engine.advance(0.1);
  EXPECT_NEAR(object(cellName(0, 0)).localScale().x, rest.x, 1e-5f);
  // Stops at 0.199 s, just short of the 0.2 s press. The scale is back after 0.1 s, but the mark
  // must wait for the full time.
  engine.advance(0.099);
  EXPECT_EQ(valueAt(0, 0), -1) << "the move comes at the end of the press";
  engine.advance(0.001);
  EXPECT_EQ(valueAt(0, 0), 0);

  tapCell(0, 0);
  EXPECT_NEAR(object(cellName(0, 0)).localScale().x, rest.x, 1e-5f) << "no press on a marked cell";
  // Far longer than a press, so a move wrongly queued by the second tap would have shown up in the
  // clicks or the turn.
  engine.advance(1.0);
  EXPECT_EQ(manager().getTotalClicks(), 1);
  EXPECT_EQ(manager().getPlayerTurn(), 1);
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
