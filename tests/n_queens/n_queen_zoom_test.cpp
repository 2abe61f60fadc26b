// A 20 x 20 board on a phone: the first tap zooms in around the finger, the next places;
// one gesture or Escape returns; the keyboard and the mouse place at once.
#include <gtest/gtest.h>

#include <string>

#include "framework/board_zoom.h"
#include "platform/viewport.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::testing {
namespace {

// Starts the N_Queen scene with a chosen output size and input kind, taps cells at their world
// positions, and reads the outcome from the counter label, the queen objects and whether
// Button_ZoomOut is shown. Level, output and touch kind are set before the scene starts, so they
// are in place when the board is built. Engine time follows each tap so that the press can finish
// before the checks. Cell width in output pixels tells the two states apart: below
// kZoomBelowPixels before a zoom, at least kCellPixels after it.
class N_QueenZoomTest : public GameFixture {
 protected:
  void startLargeBoard(bool touch, int width = 390, int height = 844) {
    settings.setInt("N_Queen_Level", 16);  // 20 x 20
    engine.setOutput(width, height);
    engine.setTouchScreen(touch);
    ASSERT_TRUE(engine.start("N_Queen"));
    engine.advance(0.5);
  }
  // A finger's tap at the cell's centre, through hit-testing.
  void fingerTap(const std::string& name) {
    // The position is looked up again on every call, so a second tap aims at where the cell is by
    // then.
    const Vec3 centre = object(name).worldPosition();
    engine.tapAt(centre.x, centre.y);
    engine.advance(0.3);
  }
  float cellPixels(const std::string& name) const { return engine.screenRect(object(name)).width; }
  bool queenOn(const std::string& cell) const { return shown(cell + "_Queen"); }
};

TEST_F(N_QueenZoomTest, TheFirstTapZoomsAroundTheFingerAndOnlyTheSecondPlaces) {
  startLargeBoard(true);
  // With the whole board shown, 20 columns across 390 pixels get at most 19.5 pixels each. The
  // test stops here if the cells are not small enough to call for a zoom.
  ASSERT_LT(cellPixels("Cell_15_4"), kZoomBelowPixels);
  fingerTap("Cell_15_4");
  EXPECT_FALSE(queenOn("Cell_15_4")) << "the zoom places nothing";
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 0");
  EXPECT_TRUE(shown("Button_ZoomOut"));
  EXPECT_GE(cellPixels("Cell_15_4"), kCellPixels);
  // The tapped cell is whole on the output, so the next tap can aim at it.
  const PixelRect after = engine.screenRect(object("Cell_15_4"));
  EXPECT_GE(after.left, 0.0f);
  EXPECT_GE(after.top, 0.0f);
  EXPECT_LE(after.left + after.width, 390.0f);
  EXPECT_LE(after.top + after.height, 844.0f);
  fingerTap("Cell_15_4");
  EXPECT_TRUE(queenOn("Cell_15_4"));
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 1");
  EXPECT_TRUE(shown("Button_ZoomOut")) << "the zoom stays for the next queen";
}

TEST_F(N_QueenZoomTest, OneGestureOrEscapeReturnsAndNothingIsPlacedOnTheWay) {
  struct Case {
    const char* name;
    bool escape;
    const char* tap;
  };
  for (const Case& c :
       {Case{"the button", false, "Button_ZoomOut"}, Case{"Escape", true, nullptr}}) {
    SCOPED_TRACE(c.name);
    // Each case starts the scene again, so Escape is not tried on a view that the button has
    // already closed.
    startLargeBoard(true);
    fingerTap("Cell_0_0");
    ASSERT_TRUE(shown("Button_ZoomOut"));
    if (c.escape) {
      EXPECT_TRUE(engine.keyPress("Escape"));
      EXPECT_EQ(engine.sceneName(), "N_Queen") << "Escape closes the zoom first";
    } else {
      tapAndWait(c.tap, 0.3);
    }
    EXPECT_FALSE(shown("Button_ZoomOut"));
    EXPECT_LT(cellPixels("Cell_0_0"), kZoomBelowPixels);
    EXPECT_EQ(label("Label_Placed"), "Total Placed : 0");
  }
}

TEST_F(N_QueenZoomTest, TheZoomHoldsThroughARotation) {
  startLargeBoard(true);
  fingerTap("Cell_10_10");
  // No engine time passes after the turn, so the new layout must hold at once. The half pixel in
  // the button checks leaves room for rounding.
  engine.setOutput(844, 390);
  EXPECT_TRUE(shown("Button_ZoomOut"));
  EXPECT_GE(cellPixels("Cell_10_10"), kCellPixels);
  const PixelRect button = engine.screenRect(object("Button_ZoomOut"));
  EXPECT_LE(button.left + button.width, 844.5f);
  EXPECT_GE(button.height, kControlPixels - 0.5f);
}

TEST_F(N_QueenZoomTest, TheMouseAndTheKeyboardPlaceAtOnce) {
  startLargeBoard(false);
  fingerTap("Cell_3_3");
  EXPECT_TRUE(queenOn("Cell_3_3"));
  EXPECT_FALSE(shown("Button_ZoomOut"));

  // The new start drops the queen placed by the mouse, so a count of 1 comes from Enter alone. The
  // touch screen is on here to show that a key press places directly even where a finger would
  // zoom.
  startLargeBoard(true);
  engine.keyPress("ArrowDown");
  engine.keyPress("Enter");
  engine.advance(0.3);
  EXPECT_EQ(label("Label_Placed"), "Total Placed : 1");
  EXPECT_FALSE(shown("Button_ZoomOut"));
}

// Eight columns can take up to 48.75 of the 390 pixels each, against 19.5 for twenty, so the same
// phone output needs no zoom.
TEST_F(N_QueenZoomTest, BoardsLargeEnoughForAFingerNeverZoom) {
  settings.setInt("N_Queen_Level", 4);  // 8 x 8
  engine.setOutput(390, 844);
  engine.setTouchScreen(true);
  ASSERT_TRUE(engine.start("N_Queen"));
  engine.advance(0.5);
  fingerTap("Cell_2_2");
  EXPECT_TRUE(queenOn("Cell_2_2"));
  EXPECT_FALSE(shown("Button_ZoomOut"));
}

}  // namespace
}  // namespace tapgrid::testing
