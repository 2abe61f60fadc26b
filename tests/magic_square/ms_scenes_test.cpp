// The landing and how-to-play screens, the collection entry, and what every screen draws.
#include "magic_square/scenes.h"

#include <gtest/gtest.h>

#include "ms_fixture.h"
#include "platform/draw_list.h"

namespace tapgrid::magic_square {
namespace {

using testing::kPressTime;

// Checks the screens around the game itself: where each button leads, and when. A tap takes effect
// only once the press time has run out, so the tests step the engine to just short of it and then
// up to it. The last two tests set up busy play screens and inspect what is drawn and whether it
// is large enough to tap and inside the view.
class MagicSquareScenesTest : public testing::MagicSquareTest {};

TEST_F(MagicSquareScenesTest, LandingButtonsActAfterTheirPress) {
  struct Case {
    const char* button;
    const char* scene;  // null: the app quits
  };
  // Exit stays last: the loop does not clear quitRequested, so a case after it would fail the
  // check that no quit was asked for yet.
  const Case cases[] = {
      {"Button_Play", kPlayScene}, {"Button_HowToPlay", kHowToPlayScene}, {"Button_Exit", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(engine.start(kLandingScene));
    tap(c.button);
    engine.advance(kPressTime - 0.001);
    EXPECT_EQ(engine.sceneName(), kLandingScene);
    EXPECT_FALSE(services.quitRequested);
    engine.advance(0.001);
    if (c.scene != nullptr) {
      EXPECT_EQ(engine.sceneName(), c.scene);
    } else {
      EXPECT_TRUE(services.quitRequested);
    }
  }
}

TEST_F(MagicSquareScenesTest, TheTitleIsBlackMagicOverRedSquare) {
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_EQ(label("Label_Title"), "<color=black>  MAGIC</color>\n<color=red>SQUARE</color>");
  EXPECT_EQ(object("Manager").tag(), "Manager");
}

TEST_F(MagicSquareScenesTest, HowToPlayHasRulesAndABackButton) {
  ASSERT_TRUE(engine.start(kHowToPlayScene));
  EXPECT_FALSE(label("Label_Rule_1").empty());
  tap("Button_Back");
  // 0.149 and 0.001 together make the 0.15 seconds of the press.
  engine.advance(0.149);
  EXPECT_EQ(engine.sceneName(), kHowToPlayScene);
  engine.advance(0.001);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(MagicSquareScenesTest, TheCollectionOpensTheLandingScreen) {
  EXPECT_EQ(landingSceneForGame("magic-square"), std::optional<std::string>(kLandingScene));
  ASSERT_TRUE(engine.start(kCollectionScene));
  tapAndWait("Button_MagicSquare");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(MagicSquareScenesTest, EveryScreenDrawsOnlyRegisteredLooks) {
  for (const char* scene : {kLandingScene, kHowToPlayScene}) {
    ASSERT_TRUE(engine.start(scene));
    expectEveryLookKnown();
  }
  startPlay();
  tapAndWait("Button_Hint");
  // 99 lies outside the 1 to 9 of this board, so the entry is refused instead of filling the cell.
  enter(0, 0, "99");
  tapAndWait(cellName(1, 1));
  expectEveryLookKnown();
  tapAndWait("Button_Verify");
  expectEveryLookKnown();
}

TEST_F(MagicSquareScenesTest, TheLargestBoardKeepsEverythingTappableAndInView) {
  startPlay(4);
  // Opens the keypad, so that its keys are measured along with the corner cells.
  tapAndWait(cellName(0, 0));
  for (const char* name : {"Cell_0_0", "Cell_0_6", "Cell_6_0", "Cell_6_6", "Key_1", "Key_0",
                           "Key_Delete", "Key_Ok", "Button_Verify", "Button_Home"}) {
    const GameObject& target = object(name);
    const Vec3 centre = target.worldPosition();
    const Vec3 scale = target.worldScale();
    EXPECT_GE(scale.x, 0.9f) << name;
    EXPECT_GE(scale.y, 0.9f) << name;
    // Two opposite corners are enough for an upright rectangle.
    EXPECT_TRUE(Scene::insideView(centre.x - scale.x / 2, centre.y - scale.y / 2)) << name;
    EXPECT_TRUE(Scene::insideView(centre.x + scale.x / 2, centre.y + scale.y / 2)) << name;
  }
}

}  // namespace
}  // namespace tapgrid::magic_square
