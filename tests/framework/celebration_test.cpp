// The win moment on a side column built as a game builds it: the solved level kept in the
// store of games in progress and ticked, the wave of light and its end, reduced motion, and
// the Next-level button doing what Next does.
#include "framework/celebration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/info_panel.h"
#include "framework/screens.h"
#include "framework/solved_levels.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Counts the taps that reach the column's Next button.
class CountingNext final : public Tappable {
 public:
  explicit CountingNext(int& count) : Tappable({-0.07f, 0.1f, 0.1f}), count_(count) {}

 private:
  void pressAction() override { ++count_; }
  int& count_;
};

class WinMomentTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    engine.looks().addMaterial("demo_button", {{0x2f, 0x5d, 0x8a}, {0x2f, 0x5d, 0x8a}, 0.0f});
    // The builder runs at each start of "Play", so a test that starts it again gets a new column
    // whose label reads level 3 and whose tick has to come from the store.
    engine.registerScene("Play", [this](Scene& scene) {
      SideColumn column;
      column.looks = {
          {"demo_button", {0xff, 0xff, 0xff}}, {"demo_quiet", {0x2f, 0x5d, 0x8a}}, "demo_ring"};
      column.title = "Demo";
      column.gameId = "demo";
      column.labels = {{"Label_Level", "Level : 3"}};
      column.buttons = {{"Button_Next", "Next", false,
                         [this](GameObject& object) { object.addComponent<CountingNext>(nexts); }}};
      column.successCaption = "Solved!";
      built = buildSideColumn(scene, column);
      // Fills the board row by row, so cells.front() is Cell_0_0 at (2, 2), the top-left corner,
      // and cells.back() is Cell_2_2 at (4, 0), the corner farthest from it. The wave test relies
      // on this order.
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          GameObject& cell =
              scene.createObject("Cell_" + std::to_string(r) + "_" + std::to_string(c));
          cell.setLocalPosition({2.0f + c, 2.0f - r, 0.0f});
          cells.push_back(&cell.addComponent<MaterialSlot>("demo_cell"));
        }
      }
      // Named like a cell but not one: never lit.
      scene.createObject("Cell_0_0_Digit").addComponent<MaterialSlot>("demo_cell");
    });
    ASSERT_TRUE(engine.start("Play"));
  }

  // A cell counts as lit while its slot holds a tint, which is kept apart from the name of its
  // material.
  int litCells() const {
    int lit = 0;
    for (const MaterialSlot* cell : cells) lit += cell->tint() ? 1 : 0;
    return lit;
  }
  bool ticked() const { return object(kSolvedMarkName).activeInHierarchy(); }
  void win() { celebrateWin(object("Label_Level")); }

  SideColumnObjects built;
  std::vector<MaterialSlot*> cells;
  int nexts = 0;
};

TEST_F(WinMomentTest, AWinIsKeptBesideTheGamesInProgressAndTicked) {
  EXPECT_FALSE(ticked());
  win();
  EXPECT_TRUE(ticked());
  // The key joins the column's game id to ".solved" and the value is the number in the label:
  // "demo" and "Level : 3" give "3" under "demo.solved".
  EXPECT_EQ(savedGames.getText("demo.solved", ""), "3");
  EXPECT_EQ(settings.getText("demo.solved", ""), "") << "never in the settings";
  EXPECT_EQ(object("Label_Level").getComponent<TextLabel>()->text(), "Level : 3");
  // Another level shown: no tick until it is won too; back at 3 the tick returns.
  writeInfoLabel(&object("Label_Level"), kLevelPrefix, 4);
  EXPECT_FALSE(ticked());
  writeInfoLabel(&object("Label_Level"), kLevelPrefix, 3);
  EXPECT_TRUE(ticked());
  // A new scene reads it back at its start.
  ASSERT_TRUE(engine.start("Play"));
  EXPECT_TRUE(ticked());
}

TEST_F(WinMomentTest, TheWaveRunsFromTheFirstCornerAndIsDarkWithinASecond) {
  win();
  EXPECT_TRUE(cells.front()->tint().has_value());
  EXPECT_FALSE(cells.back()->tint().has_value()) << "the far corner lights later";
  int mostLit = litCells();
  bool farCornerLit = false;
  // Samples the board every 0.05 seconds over the wave's length. The highest count and the far
  // corner's lighting must be remembered along the way, because nothing of them is left to see at
  // the end.
  for (double t = 0.0; t < kCelebrationSeconds; t += 0.05) {
    engine.advance(0.05);
    mostLit = std::max(mostLit, litCells());
    farCornerLit |= cells.back()->tint().has_value();
  }
  EXPECT_TRUE(farCornerLit);
  // The board has nine cells, so a maximum below 9 means that no sample found the whole board lit.
  EXPECT_LT(mostLit, 9) << "a wave, not a flash of the whole board";
  engine.advance(0.1);
  EXPECT_EQ(litCells(), 0) << "dark again within a second";
  EXPECT_EQ(engine.routines().size(), 0u);
  for (const MaterialSlot* cell : cells) EXPECT_EQ(cell->material(), "demo_cell");
}

TEST_F(WinMomentTest, ReducedMotionKeepsTheBoardStillButStillRemembers) {
  engine.setReducedMotion(true);
  win();
  // Checked straight after the win, when a run with full motion already has its first corner lit.
  EXPECT_EQ(litCells(), 0);
  EXPECT_EQ(engine.routines().size(), 0u);
  EXPECT_TRUE(ticked());
}

TEST_F(WinMomentTest, LeavingMidWaveLeavesNothingLit) {
  win();
  engine.advance(0.3);
  ASSERT_GT(litCells(), 0);
  // No time is advanced after this, so the tints must be cleared by the deactivation itself and
  // not by a later step of the wave.
  object(kWinMomentName).setActive(false);
  EXPECT_EQ(litCells(), 0);
}

TEST_F(WinMomentTest, NextLevelShowsWithTheSuccessPictureAndTapsNext) {
  auto& view = *built.messageView->getComponent<MessageView>();
  // As a game opens it: the view hidden until a result.
  built.messageView->setActive(false);
  EXPECT_FALSE(object(kNextLevelButtonName).activeInHierarchy());
  view.setFailureImage();
  EXPECT_FALSE(object(kNextLevelButtonName).activeInHierarchy());
  // No other call comes between the hidden button and the shown one, so choosing the success
  // picture must bring it into view by itself.
  view.setSuccessImage();
  ASSERT_TRUE(object(kNextLevelButtonName).activeInHierarchy());
  ASSERT_TRUE(tapOn(object(kNextLevelButtonName)));
  engine.advance(1.0);
  EXPECT_EQ(nexts, 1);
}

TEST(SolvedLevelsTextTest, ReadsWhatItWroteAndSkipsWhatIsNotALevel) {
  struct Case {
    std::string text;
    std::set<std::int32_t> levels;
  };
  // In the mixed case the double space adds no level, "x" and "2.5" are not whole numbers, -4 is
  // negative and 99999999999 exceeds the int32 maximum of 2147483647, which leaves 1 and 7. The
  // last text is one number of 65536 digits.
  const std::vector<Case> cases{
      {"", {}},
      {"1 3 10", {1, 3, 10}},
      {"10 3 3 1", {1, 3, 10}},
      {"1  x -4 2.5 99999999999 7", {1, 7}},
      {std::string(1 << 16, '5'), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(decodeSolvedLevels(c.text), c.levels);
    EXPECT_EQ(decodeSolvedLevels(encodeSolvedLevels(c.levels)), c.levels);
  }
  std::string many;
  for (int i = 0; i < 10000; ++i) many += std::to_string(i) + " ";
  // Ten thousand different numbers go in, so the size shows the cap at work; which levels are kept
  // is not checked.
  EXPECT_EQ(decodeSolvedLevels(many).size(), kMaxSolvedLevels);
}

}  // namespace
}  // namespace tapgrid
