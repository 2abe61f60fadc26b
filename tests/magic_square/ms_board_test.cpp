// The board on the play scene: where its cells go, how they show numbers and hints, and
// the grid's own choice of an empty cell and verification.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/screens.h"
#include "ms_fixture.h"

namespace tapgrid::magic_square {
namespace {

using testing::kPressTime;

// Drives the real play scene and compares its cells, labels and number grid after each change.
// Most writes go straight to the grid component, past the controller's entry checks, and taps are
// used where touch behaviour matters. The scene must be started first, because the lookups of
// cells and grid search the running scene. The test of repeatable hints builds its own engine for
// each run instead.
class MagicSquareBoardTest : public testing::MagicSquareTest {
 protected:
  Rgb colourOf(int row, int column) const { return cellLabel(row, column).style().color; }
  static Rgb white() { return *namedColor("white"); }
  static Rgb black() { return *namedColor("black"); }
};

TEST_F(MagicSquareBoardTest, CellsSitAtTheLayoutCentresInsideTheBoard) {
  struct Case {
    int level;
    std::vector<float> columns;
    std::vector<float> rows;
  };
  // Neighbouring centres lie one cell size plus 0.05 apart: for order 3 that is 10/3 + 0.05 =
  // 3.3833 across and 7.2/3 + 0.05 = 2.45 down. Row 0 is at the top, so y falls as the row grows.
  const Case cases[] = {
      {0, {-3.3333f, 0.05f, 3.4333f}, {2.8f, 0.35f, -2.1f}},
      {4,
       {-4.2857f, -2.8071f, -1.3286f, 0.15f, 1.6286f, 3.1071f, 4.5857f},
       {3.4857f, 2.4071f, 1.3286f, 0.25f, -0.8286f, -1.9071f, -2.9857f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    startPlay(c.level);
    const int n = c.level + 3;
    // Row n is one past the last, so finding it would mean more than level + 3 rows.
    EXPECT_EQ(engine.scene()->find(cellName(n, 0)), nullptr);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        const GameObject& placed = cell(i, j).gameObject();
        EXPECT_EQ(placed.parent(), &object("Board"));
        EXPECT_NEAR(placed.localPosition().x, c.columns[j], 1e-4);
        EXPECT_NEAR(placed.localPosition().y, c.rows[i], 1e-4);
        EXPECT_EQ(placed.localPosition().z, 20.0f);
        EXPECT_NEAR(placed.localScale().x, 10.0f / n, 1e-5);
        EXPECT_NEAR(placed.localScale().y, 7.2f / n, 1e-5);
        // A cell's own position holds the row in x and the column in y, the reverse of the scene,
        // where the column sets x.
        EXPECT_EQ(cell(i, j).getMyPos().x(), i);
        EXPECT_EQ(cell(i, j).getMyPos().y(), j);
      }
    }
    // The board is shown right of the side column, square, and wholly in view.
    const GameObject& topLeft = cell(0, 0).gameObject();
    const GameObject& bottomRight = cell(n - 1, n - 1).gameObject();
    // Positions are centres, so half the scale leads to an edge. The local cell is wider than
    // tall, 10/n by 7.2/n, so only world values can show that the board is square.
    const float left = topLeft.worldPosition().x - topLeft.worldScale().x / 2;
    const float top = topLeft.worldPosition().y + topLeft.worldScale().y / 2;
    const float right = bottomRight.worldPosition().x + bottomRight.worldScale().x / 2;
    const float bottom = bottomRight.worldPosition().y - bottomRight.worldScale().y / 2;
    EXPECT_GT(left, kSideColumnX + kSideColumnWidth / 2);
    EXPECT_NEAR(right - left, top - bottom, 0.01f);
    EXPECT_TRUE(Scene::insideView(left, top));
    EXPECT_TRUE(Scene::insideView(right, bottom));
  }
}

TEST_F(MagicSquareBoardTest, PlayerNumbersShowWhiteAndHintsBlackUntilReset) {
  startPlay();
  EXPECT_EQ(cellLabel(0, 0).text(), "");
  grid().updateSpecificGridElement({0, 0}, 5);
  EXPECT_EQ(cellLabel(0, 0).text(), "5");
  EXPECT_EQ(colourOf(0, 0), white());
  EXPECT_TRUE(cell(0, 0).getIsTouchable());

  grid().updateSpecificGridElementForHint({1, 2}, 7);
  EXPECT_EQ(cellLabel(1, 2).text(), "7");
  EXPECT_EQ(colourOf(1, 2), black());
  EXPECT_EQ(board()[1][2], 7);
  // A hinted cell takes no tap at all: no press, no keyboard.
  const Vec3 rest = cell(1, 2).gameObject().localScale();
  // The tap is not waited for, because a press shrinks a cell at once and the scale must be read
  // before it recovers. The later wait covers the delay after which a keyboard would open.
  tap(cellName(1, 2));
  EXPECT_EQ(cell(1, 2).gameObject().localScale().x, rest.x);
  engine.advance(kPressTime);
  EXPECT_FALSE(shown("Keyboard"));
  // Writing into it keeps it a hint: the number stays black.
  grid().updateSpecificGridElement({1, 2}, 8);
  EXPECT_EQ(colourOf(1, 2), black());

  grid().resetGrid(3);
  EXPECT_EQ(board(), makeGrid(3, -1));
  EXPECT_EQ(cellLabel(1, 2).text(), "");
  EXPECT_TRUE(cell(1, 2).getIsTouchable());
  // An empty cell shows no colour, so a number is written to prove that the hint mark went with
  // the digits.
  grid().updateSpecificGridElement({1, 2}, 4);
  EXPECT_EQ(colourOf(1, 2), white());
  tapAndWait(cellName(1, 2));
  EXPECT_TRUE(shown("Keyboard"));

  // One cell's own reset opens a hinted cell again with the number it is given.
  grid().updateSpecificGridElementForHint({0, 1}, 7);
  cell(0, 1).resetElement(3);
  EXPECT_EQ(board()[0][1], 3);
  EXPECT_EQ(cellLabel(0, 1).text(), "3");
  EXPECT_EQ(colourOf(0, 1), white());
  EXPECT_TRUE(cell(0, 1).getIsTouchable());
}

TEST_F(MagicSquareBoardTest, TheGridDrawsEmptyCellsAndVerifiesItsNumbers) {
  startPlay();
  // The solution is 2 7 6 / 9 5 1 / 4 3 8, with 15 in every row, column and diagonal.
  const Grid solution = MS_Solution::getSolutionMatrix(3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) grid().updateSpecificGridElement({r, c}, solution[r][c]);
  }
  EXPECT_FALSE(grid().findEmptyCell(3));
  EXPECT_TRUE(grid().verifyMagicSquareGrid(3, 15));

  grid().updateSpecificGridElement({2, 1}, -1);
  EXPECT_FALSE(grid().verifyMagicSquareGrid(3, 15));
  // The empty cell is drawn at random, so the draw is repeated: with one cell open, each must give
  // (2, 1).
  for (int draw = 0; draw < 20; ++draw) {
    const std::optional<MyPosTuple> empty = grid().findEmptyCell(3);
    ASSERT_TRUE(empty);
    EXPECT_EQ(std::make_pair(empty->x(), empty->y()), std::make_pair(2, 1));
  }

  // Swapping the 4 and the 3 keeps the last row at 15 but makes column 0 add up to 2 + 9 + 3 = 14,
  // so checking rows alone would not notice.
  grid().updateSpecificGridElement({2, 1}, solution[2][0]);
  grid().updateSpecificGridElement({2, 0}, solution[2][1]);
  EXPECT_FALSE(grid().verifyMagicSquareGrid(3, 15));
}

TEST_F(MagicSquareBoardTest, TheSameSeedDrawsTheSameHints) {
  std::vector<std::pair<int, int>> first;
  for (int run = 0; run < 2; ++run) {
    // Everything is rebuilt for each run, so equal draws must come from the equal seed. The engine
    // is declared last and is therefore destroyed before the objects passed to it.
    RandomSource seeded(99u);
    MemorySettingsStore store;
    RecordingServices recorded;
    Engine seededEngine(store, recorded, seeded);
    ASSERT_TRUE(registerAllScenes(seededEngine).empty());
    ASSERT_TRUE(seededEngine.start(kPlayScene));
    // The solution matrix is still empty right after the start, and hints take their numbers from
    // it, so time must pass first.
    seededEngine.advance(0.01);
    auto* controller = seededEngine.scene()->find("Manager")->getComponent<MS_Manager>();
    std::vector<std::pair<int, int>> hinted;
    for (int hint = 0; hint < 3; ++hint) {
      controller->ButtonCLicked(MS_ButtonFunctionalties::hint);
      const Grid& values = controller->board()->getGrid();
      // The board does not tell when a cell was filled, so it is scanned after each hint and the
      // new cell appended. The list keeps the order of the draws, which comparing final boards
      // would miss.
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          const auto at = std::make_pair(r, c);
          const bool known = std::find(hinted.begin(), hinted.end(), at) != hinted.end();
          if (values[r][c] != -1 && !known) hinted.push_back(at);
        }
      }
    }
    EXPECT_EQ(hinted.size(), 3u);
    if (run == 0) {
      first = hinted;
    } else {
      EXPECT_EQ(hinted, first);
    }
  }
}

}  // namespace
}  // namespace tapgrid::magic_square
