// The grid layout rule: cell size, centres, depth, positions handed out and hierarchy order.
#include "framework/grid_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// The expected values are written to four decimals, so the tolerance has to cover their rounding.
constexpr float kTolerance = 1e-4f;
// The bounds of the boards right of the side column, and of the wider magic square.
constexpr GridBounds kBoardBounds{-4.0f, 6.0f, -3.2f, 4.0f};
// As wide and as high as the board bounds but one unit further left, so cell sizes agree and only
// the column centres shift.
constexpr GridBounds kWideBounds{-5.0f, 5.0f, -3.2f, 4.0f};

void expectCentres(const std::vector<float>& actual, const std::vector<float>& expected) {
  // Ends this helper on a size mismatch, before the loop could index past the shorter list. The
  // calling test carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], kTolerance) << "index " << i;
  }
}

TEST(GridGeometry, TicTacToeBoundsOfThree) {
  // The bounds are 10 wide and 7.2 high, so a cell is 3.3333 by 2.4; the spacing is not taken off.
  // The first column centre is -4 + 1.6667 = -2.3333, and each next one lies 3.3333 + 0.05 further
  // right. Rows start at 4 - 1.2 = 2.8 and go down by 2.45.
  const GridGeometry geometry = gridGeometry(3, kBoardBounds, 0.05f);
  EXPECT_NEAR(geometry.cellWidth, 3.3333f, kTolerance);
  EXPECT_NEAR(geometry.cellHeight, 2.4f, kTolerance);
  expectCentres(geometry.columnCentres, {-2.3333f, 1.05f, 4.4333f});
  expectCentres(geometry.rowCentres, {2.8f, 0.35f, -2.1f});
}

TEST(GridGeometry, MagicSquareBoundsOfThree) {
  const GridGeometry geometry = gridGeometry(3, kWideBounds, 0.05f);
  expectCentres(geometry.columnCentres, {-3.3333f, 0.05f, 3.4333f});
  expectCentres(geometry.rowCentres, {2.8f, 0.35f, -2.1f});
}

TEST(GridGeometry, SpacingOverrunsTheRightAndBottomBounds) {
  // Twenty N-queens columns: the last cell's right edge lies 19 spacings past maxX.
  const int n = 20;
  // Cells are 0.5 by 0.36. The last column centre is -4 + 0.25 + 19 * 0.55 = 6.7, which puts the
  // right edge at 6.95; the bottom edge comes to -4.15 in the same way.
  const GridGeometry geometry = gridGeometry(n, kBoardBounds, 0.05f);
  const float rightEdge = geometry.columnCentres.back() + geometry.cellWidth * 0.5f;
  const float bottomEdge = geometry.rowCentres.back() - geometry.cellHeight * 0.5f;
  EXPECT_NEAR(rightEdge, 6.0f + 19 * 0.05f, 1e-3f);
  EXPECT_NEAR(bottomEdge, -3.2f - 19 * 0.05f, 1e-3f);
}

TEST(GridGeometry, NoCellsBelowSizeOne) {
  // Zero would divide the bounds by nothing and a negative count has no cells, so both must give
  // empty lists.
  for (const int n : {0, -4}) {
    const GridGeometry geometry = gridGeometry(n, kBoardBounds, 0.05f);
    EXPECT_TRUE(geometry.columnCentres.empty());
    EXPECT_TRUE(geometry.rowCentres.empty());
  }
}

class LayoutGridTest : public testing::EngineFixture {
 protected:
  // Lays out an n x n board on a fresh scene, naming cells by the position they receive.
  void layOut(int n, GridBounds bounds, float z) {
    startScene([this, n, bounds, z](Scene& scene) {
      board = &scene.createObject("Board");
      // The template gives a cell its parts, while the callback passed to layoutGrid names it and
      // records its position. Keeping the two apart lets the tests see which position each cell
      // was handed.
      const Template cell = [](GameObject& object) {
        object.addComponent<MaterialSlot>("cell");
        object.setTappable(true);
      };
      cells = layoutGrid(scene, cell, *board, n, bounds, 0.05f, z,
                         [this](GameObject& object, const MyPosTuple& position) {
                           object.setName("Cell_" + std::to_string(position.x()) + "_" +
                                          std::to_string(position.y()));
                           positions.emplace(&object, position);
                         });
    });
  }

  GameObject* board = nullptr;
  CellGrid cells;
  std::map<const GameObject*, MyPosTuple> positions;
};

TEST_F(LayoutGridTest, PlacesScalesAndNumbersEveryCell) {
  layOut(3, kBoardBounds, 0.0f);
  const GridGeometry geometry = gridGeometry(3, kBoardBounds, 0.05f);
  ASSERT_EQ(cells.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(cells[i].size(), 3u);
    for (int j = 0; j < 3; ++j) {
      const GameObject& cell = *cells[i][j];
      const MyPosTuple& position = positions.at(&cell);
      // x() holds the row and y() the column, the reverse of screen axes: the top-right cell is
      // (0, 2).
      EXPECT_EQ(position.x(), i);
      EXPECT_EQ(position.y(), j);
      EXPECT_EQ(cell.localScale(), (Vec3{geometry.cellWidth, geometry.cellHeight, 1.0f}));
      // The column index picks the x centre and the row index the y centre. Exact equality is fair
      // here because the expected numbers come from the same geometry rule with the same
      // arguments.
      EXPECT_EQ(cell.worldPosition(), (Vec3{geometry.columnCentres[j], geometry.rowCentres[i], 0}));
    }
  }
  const GameObject& topRight = *cells[0][2];
  EXPECT_NEAR(topRight.worldPosition().x, 4.4333f, kTolerance);
  EXPECT_NEAR(topRight.worldPosition().y, 2.8f, kTolerance);
  EXPECT_EQ(positions.at(&topRight).x(), 0);
  EXPECT_EQ(positions.at(&topRight).y(), 2);
  // A tap in the middle of the top-right cell reaches that cell.
  EXPECT_EQ(engine.scene()->hitTest(4.4333f, 2.8f), &topRight);
}

TEST_F(LayoutGridTest, BoardChildrenAreTheCellsRowByRow) {
  layOut(3, kBoardBounds, 0.0f);
  std::vector<std::string> names;
  // Walks the hierarchy and not the returned grid, so it checks the order in which the cells were
  // attached to the board.
  for (const GameObject* child : board->children()) names.push_back(child->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Cell_0_0", "Cell_0_1", "Cell_0_2", "Cell_1_0", "Cell_1_1",
                                      "Cell_1_2", "Cell_2_0", "Cell_2_1", "Cell_2_2"}));
}

TEST_F(LayoutGridTest, MagicSquareCellsSitAtDepthTwenty) {
  layOut(3, kWideBounds, 20.0f);
  for (const auto& row : cells) {
    for (const GameObject* cell : row) EXPECT_EQ(cell->worldPosition().z, 20.0f);
  }
  // Row 2, column 0 is the bottom-left cell: x is -5 + 1.6667 = -3.3333, and the depth leaves x
  // and y unchanged.
  EXPECT_NEAR(cells[2][0]->worldPosition().x, -3.3333f, kTolerance);
  EXPECT_NEAR(cells[2][0]->worldPosition().y, -2.1f, kTolerance);
}

TEST_F(LayoutGridTest, EmptyBoardForSizeZero) {
  layOut(0, kBoardBounds, 0.0f);
  // The grid itself has no rows, so callers must not read cells[0] without checking the size.
  EXPECT_TRUE(cells.empty());
  EXPECT_TRUE(board->children().empty());
}

}  // namespace
}  // namespace tapgrid
