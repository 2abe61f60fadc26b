// The three Sudoku scenes: the names scripts rely on, and looks the front ends can draw.
#include "sudoku/scenes.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/draw_list.h"
#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

// Looks at the scenes as scripts and front ends meet them: objects found by name, hit tests at
// their centres, sizes and the looks they ask for. The tests that need the board start the play
// scene themselves, since this class adds no set-up of its own. Most of them inspect a scene at
// rest, while two first tap through it to reach states that a fresh board does not show.
class SudokuScenesTest : public testing::SudokuTest {};

TEST_F(SudokuScenesTest, ThePlaySceneCarriesEveryNamedObject) {
  startPlay();
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      EXPECT_NE(engine.scene()->find(cellName(row, column)), nullptr);
    }
  }
  for (const char* name : {"NumberPicker", "Option_1", "Option_5", "Option_9", "Option_Clear",
                           "Picker_Close", "Button_Verify", "Button_Hint", "Button_Previous",
                           "Button_Next", "Button_Home", "Button_Reset", "Label_Level",
                           "Label_Moves", "MessageView", "SuccessImage", "FailureImage"}) {
    EXPECT_NE(engine.scene()->find(name), nullptr) << name;
  }
  // The parent is checked as well as the name, because the two result images belong to the message
  // view and the Clear option to the picker.
  EXPECT_EQ(object("SuccessImage").parent(), &object("MessageView"));
  EXPECT_EQ(object("FailureImage").parent(), &object("MessageView"));
  EXPECT_EQ(object("Option_Clear").parent(), &object("NumberPicker"));
}

TEST_F(SudokuScenesTest, EveryScreenDrawsOnlyRegisteredLooks) {
  for (const char* scene : {kLandingScene, kHowToPlayScene}) {
    ASSERT_TRUE(engine.start(scene));
    expectEveryLookKnown();
  }
  startPlay();
  expectEveryLookKnown();
  // These steps bring up what a fresh board lacks, such as a typed digit, the result of a check
  // and an open picker, so that their looks are checked too.
  enter(0, 0, "4");
  tapAndWait(cellName(0, 1));
  tapAndWait("Picker_Close");
  tapAndWait("Button_Verify");
  tapAndWait(cellName(0, 1));
  expectEveryLookKnown();
}

TEST_F(SudokuScenesTest, TheOpenPickerLeavesTheButtonsAndTheBoardInReach) {
  startPlay();
  tapAndWait(cellName(0, 0));
  ASSERT_TRUE(shown("NumberPicker"));
  for (const char* name : {"Button_Verify", "Button_Hint", "Button_Previous", "Button_Next",
                           "Button_Reset", "Button_Home", "Cell_8_8"}) {
    const Vec3 centre = object(name).worldPosition();
    // The hit test has to return the very object at that point; if the open picker covered a
    // button or the far corner cell, it would return something else.
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &object(name)) << name;
  }
  // Tapping another cell while the picker is open moves the picker to that cell, with no need to
  // close it first.
  tapAndWait(cellName(8, 8));
  EXPECT_EQ(manager().getOpenedCell()->x(), 8);
  // A hint closes the open picker, as the picker's own close button would.
  tapAndWait("Button_Hint");
  EXPECT_FALSE(shown("NumberPicker"));
}

TEST_F(SudokuScenesTest, GivenAndOpenCellsDifferInFill) {
  // No scene has been started by this test, so both looks must already be registered with the
  // engine.
  const MaterialLook* given = engine.looks().material(looks::kPrefilledCellMaterial);
  const MaterialLook* open = engine.looks().material(looks::kOpenCellMaterial);
  ASSERT_NE(given, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_NE(given->fill, open->fill);
}

TEST_F(SudokuScenesTest, CellsAreLargeEnoughToTapAndStayInView) {
  startPlay();
  for (const char* name : {"Cell_0_0", "Cell_0_8", "Cell_8_0", "Cell_8_8", "Option_1",
                           "Option_Clear", "Picker_Close", "Button_Home"}) {
    const GameObject& target = object(name);
    const Vec3 centre = target.worldPosition();
    const Vec3 scale = target.worldScale();
    EXPECT_GE(scale.x, 0.9f) << name;
    EXPECT_GE(scale.y, 0.9f) << name;
    // The position is the centre, so half the size is taken off here and added below to get two
    // opposite corners. A target 0.9 wide centred on 0 would reach from -0.45 to 0.45. With both
    // corners inside a rectangular view, the whole target is inside.
    EXPECT_TRUE(Scene::insideView(centre.x - scale.x / 2, centre.y - scale.y / 2)) << name;
    EXPECT_TRUE(Scene::insideView(centre.x + scale.x / 2, centre.y + scale.y / 2)) << name;
  }
}

}  // namespace
}  // namespace tapgrid::sudoku
