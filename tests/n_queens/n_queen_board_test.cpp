// The board in a real play scene: layout, the press, taps on attacked cells and in the
// gaps, the looks, and a long random game checked against a recount.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "framework/info_panel.h"
#include "n_queen_fixture.h"
#include "n_queens/n_queen_solution_grid.h"
#include "platform/draw_list.h"

namespace tapgrid::n_queens {
namespace {

using testing::Cell;
using testing::kPressTime;

class NQueenBoardTest : public testing::NQueenTest {};

// The cells stand where the layout rule puts them in the board's own space, and the whole
// board, gaps included, fills the same area of the screen at every size.
TEST_F(NQueenBoardTest, CellsFollowTheLayoutRuleAndTheBoardFillsItsArea) {
  struct Centre {
    int index;  // of the cell on the diagonal
    float x, y;
  };
  struct Case {
    int stored;
    std::vector<Centre> centres;
  };
  const Case cases[] = {
      {0, {{0, -2.75f, 3.1f}, {1, -0.2f, 1.25f}, {2, 2.35f, -0.6f}, {3, 4.9f, -2.45f}}},
      {4, {{0, -3.375f, 3.55f}, {7, 5.725f, -3.1f}}},
      {16, {{0, -3.75f, 3.82f}, {19, 6.7f, -3.97f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    startPlay(c.stored);
    const int n = boardSize();
    for (const Centre& centre : c.centres) {
      const Vec3 at = object(cellName(centre.index, centre.index)).localPosition();
      EXPECT_NEAR(at.x, centre.x, 1e-4f) << centre.index;
      EXPECT_NEAR(at.y, centre.y, 1e-4f) << centre.index;
      EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(object(cellName(0, 0)).localScale().x, 10.0f / static_cast<float>(n));
    EXPECT_FLOAT_EQ(object(cellName(0, 0)).localScale().y, 7.2f / static_cast<float>(n));
    if (n == 4) {
      const float hintColumns[] = {-3.625f, -0.825f, 1.975f, 4.775f};
      for (int k = 0; k < 4; ++k) {
        const Vec3 at = object("Hint_0_" + std::to_string(k)).localPosition();
        EXPECT_NEAR(at.x, hintColumns[k], 1e-4f);
        EXPECT_NEAR(at.y, 3.1f, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, -3.4f);
      }
      EXPECT_FLOAT_EQ(object("Hint_0_0").localScale().x, 11.0f / 4.0f);
    }
    // The outer edges of the corner cells are the edges of the board's area.
    const GameObject& topLeft = object(cellName(0, 0));
    const GameObject& bottomRight = object(cellName(n - 1, n - 1));
    EXPECT_NEAR(topLeft.worldPosition().x - topLeft.worldScale().x / 2,
                kBoardArea.x - kBoardArea.width / 2, 1e-3f);
    EXPECT_NEAR(topLeft.worldPosition().y + topLeft.worldScale().y / 2,
                kBoardArea.y + kBoardArea.height / 2, 1e-3f);
    EXPECT_NEAR(bottomRight.worldPosition().x + bottomRight.worldScale().x / 2,
                kBoardArea.x + kBoardArea.width / 2, 1e-3f);
    EXPECT_NEAR(bottomRight.worldPosition().y - bottomRight.worldScale().y / 2,
                kBoardArea.y - kBoardArea.height / 2, 1e-3f);
    // The hint board covers the same area.
    const GameObject& lastHint =
        object("Hint_" + std::to_string(n - 1) + "_" + std::to_string(n - 1));
    EXPECT_NEAR(lastHint.worldPosition().x + lastHint.worldScale().x / 2,
                kBoardArea.x + kBoardArea.width / 2, 1e-3f);
    EXPECT_NEAR(lastHint.worldPosition().y - lastHint.worldScale().y / 2,
                kBoardArea.y - kBoardArea.height / 2, 1e-3f);
  }
}

TEST_F(NQueenBoardTest, APressShrinksForAFifthOfASecondAndThenPlacesTheQueen) {
  startPlay(16);
  const std::string name = cellName(5, 7);
  const Vec3 rest = object(name).localScale();
  tap(name);
  EXPECT_FLOAT_EQ(object(name).localScale().x, rest.x - 0.07f);
  EXPECT_FLOAT_EQ(object(name).localScale().y, rest.y - 0.07f);
  engine.advance(0.1);
  EXPECT_EQ(object(name).localScale(), rest);
  engine.advance(0.099);
  EXPECT_FALSE(queenShown({5, 7}));
  engine.advance(0.001);
  EXPECT_TRUE(queenShown({5, 7}));
  EXPECT_EQ(cell({5, 7}).getMyValue(), N_Queen_Constants::queenGridValue);
  EXPECT_EQ(cell({5, 7}).getTotalTimesUpdated(), 1);
}

TEST_F(NQueenBoardTest, AttackedAndTakenCellsTakeNoPress) {
  startPlay();
  place({0, 0});
  for (const Cell& at : {Cell{0, 0}, Cell{0, 3}, Cell{3, 0}, Cell{2, 2}}) {
    const Vec3 rest = object(cellName(at)).localScale();
    tap(cellName(at));
    EXPECT_EQ(object(cellName(at)).localScale(), rest) << cellName(at);
    engine.advance(kPressTime);
  }
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
}

// The cell is checked again when its press ends: one that was attacked, or taken by a
// second tap, while it was pressed gets no queen and counts no move.
TEST_F(NQueenBoardTest, ACellAttackedDuringItsPressGetsNoQueen) {
  startPlay();
  tap(cellName(0, 0));
  engine.advance(0.05);
  tap(cellName(0, 1));  // free still: (0, 0) is only pressed
  engine.advance(0.05);
  tap(cellName(0, 0));  // the same cell twice
  engine.advance(0.5);
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 0}}));
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 1");
  EXPECT_EQ(cell({0, 1}).getTotalTimesUpdated(), 1);
  EXPECT_EQ(cell({0, 0}).getTotalTimesUpdated(), 1);
}

// Taps anywhere on the smallest cells land on that cell; the gaps between cells take none.
TEST_F(NQueenBoardTest, EveryPointOfACellHitsThatCellAndTheGapsHitNothing) {
  startPlay(16);
  for (const Cell& at : {Cell{0, 0}, Cell{7, 12}, Cell{19, 19}}) {
    const GameObject& target = object(cellName(at));
    const Vec3 centre = target.worldPosition();
    const Vec3 size = target.worldScale();
    for (const float dx : {-0.49f, 0.0f, 0.49f}) {
      for (const float dy : {-0.49f, 0.0f, 0.49f}) {
        EXPECT_EQ(engine.scene()->hitTest(centre.x + dx * size.x, centre.y + dy * size.y), &target)
            << cellName(at) << " at " << dx << ", " << dy;
      }
    }
  }
  const Vec3 a = object(cellName(7, 7)).worldPosition();
  const Vec3 right = object(cellName(7, 8)).worldPosition();
  const Vec3 below = object(cellName(8, 7)).worldPosition();
  EXPECT_EQ(engine.scene()->hitTest((a.x + right.x) / 2, a.y), nullptr);
  EXPECT_EQ(engine.scene()->hitTest(a.x, (a.y + below.y) / 2), nullptr);
  engine.tapAt((a.x + right.x) / 2, a.y);
  engine.advance(kPressTime);
  EXPECT_TRUE(shownQueens().empty());
}

TEST_F(NQueenBoardTest, TheThreeLooksTellFreeAttackedAndQueenCellsApart) {
  startPlay();
  place({0, 0});
  EXPECT_EQ(material(cellName(1, 2)), looks::kEmptyCellMaterial);
  EXPECT_FALSE(queenShown({1, 2}));
  EXPECT_EQ(material(cellName(2, 2)), looks::kFilledCellMaterial);
  EXPECT_FALSE(queenShown({2, 2}));
  EXPECT_EQ(material(cellName(0, 0)), looks::kFilledCellMaterial);
  EXPECT_TRUE(queenShown({0, 0}));
  EXPECT_EQ(object(cellName(0, 0) + "_Queen").getComponent<PictureSlot>()->picture(),
            looks::kQueenPicture);
  const MaterialLook* empty = engine.looks().material(looks::kEmptyCellMaterial);
  const MaterialLook* filled = engine.looks().material(looks::kFilledCellMaterial);
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(filled, nullptr);
  EXPECT_NE(empty->fill, filled->fill);
  // A press changes only the scale.
  tap(cellName(1, 2));
  EXPECT_EQ(material(cellName(1, 2)), looks::kEmptyCellMaterial);
  EXPECT_FALSE(queenShown({1, 2}));
}

TEST_F(NQueenBoardTest, EveryScreenDrawsOnlyRegisteredLooks) {
  for (const char* scene : {kLandingScene, kHowToPlayScene}) {
    ASSERT_TRUE(engine.start(scene));
    expectEveryLookKnown();
  }
  startPlay(16);
  placeAll({{0, 0}, {3, 9}});
  expectEveryLookKnown();
  tapAndWait("Button_Hint");
  tapAndWait("Button_Verify");
  expectEveryLookKnown();
}

TEST_F(NQueenBoardTest, ButtonsAndTheCellsOfSmallBoardsAreLargeEnoughToTap) {
  for (const int stored : {0, 5}) {
    startPlay(stored);
    const int n = boardSize();
    std::vector<std::string> names{"Button_Verify",       "Button_Undo",      "Button_Reset",
                                   "Button_Previous",     "Button_Next",      "Button_Home",
                                   "Button_Hint",         "Button_CloseHint", cellName(0, 0),
                                   cellName(n - 1, n - 1)};
    for (const std::string& name : names) {
      const GameObject& target = object(name);
      const Vec3 centre = target.worldPosition();
      const Vec3 scale = target.worldScale();
      EXPECT_GE(scale.x, 0.9f) << name;
      EXPECT_GE(scale.y, 0.9f) << name;
      EXPECT_TRUE(Scene::insideView(centre.x - scale.x / 2, centre.y - scale.y / 2)) << name;
      EXPECT_TRUE(Scene::insideView(centre.x + scale.x / 2, centre.y + scale.y / 2)) << name;
    }
  }
}

// A long game of random taps on cells, undo and reset, with presses overlapping: after
// every step each cell shows exactly what the standing queens make of it, which is what
// the module's check recounts.
TEST_F(NQueenBoardTest, ARandomGameAlwaysShowsWhatTheStandingQueensMake) {
  startPlay(4);
  const int n = boardSize();
  std::mt19937 random(7u);
  for (int step = 0; step < 400; ++step) {
    const unsigned roll = random() % 100;
    if (roll < 4) {
      tap("Button_Reset");
    } else if (roll < 30) {
      tap("Button_Undo");
    } else {
      tap(cellName(static_cast<int>(random() % n), static_cast<int>(random() % n)));
    }
    engine.advance(roll % 3 == 0 ? 0.05 : kPressTime);

    const std::vector<std::string> problems = gameModule().checkInvariants(*engine.scene());
    ASSERT_TRUE(problems.empty()) << "step " << step << ": " << problems.front();
  }
}

TEST_F(NQueenBoardTest, TheCheckFindsABoardOutOfStepWithItsQueens) {
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_TRUE(gameModule().checkInvariants(*engine.scene()).empty());
  startPlay();
  place({0, 0});
  EXPECT_TRUE(gameModule().checkInvariants(*engine.scene()).empty());
  grid().markCell({1, 2}, N_Queen_Constants::filledGridValue);  // a mark no queen made
  setLabelText(&object("Label_Placed"), "Total Placed : 7");
  EXPECT_EQ(gameModule().checkInvariants(*engine.scene()),
            (std::vector<std::string>{"cell (1, 2) counts 1 marks, the queens make 0",
                                      "cell (1, 2) holds 1",
                                      "the placed label reads \"Total Placed : 7\""}));
}

}  // namespace
}  // namespace tapgrid::n_queens
