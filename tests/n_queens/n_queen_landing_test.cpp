// The landing and how-to-play screens, the collection entry that opens them, and the way
// to the more-games screen.
#include <gtest/gtest.h>

#include "framework/scene_kit.h"
#include "n_queen_fixture.h"

namespace tapgrid::n_queens {
namespace {

using testing::kPressTime;

// Starts scenes by name, taps their buttons and reads the outcome from the scene name, the quit
// flag or the settings text that records where the more-games screen was opened from. Tests about
// timing use a bare tap and step the clock by hand; the others use tapAndWait, where the exact
// moment of the change does not matter. One test builds a second engine holding this game's module
// alone, so that the more-games scene is absent there.
class NQueenLandingTest : public testing::NQueenTest {};

TEST_F(NQueenLandingTest, TheButtonsWriteTheirOwnCaptions) {
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_EQ(label("Button_Play"), "P L A Y");
  EXPECT_EQ(label("Button_Exit"), "E X I T");
  EXPECT_EQ(label("Button_HowToPlay"), "HOW TO PLAY");
  EXPECT_EQ(label("Button_MoreGames"), "MORE GAMES");
  EXPECT_FALSE(label("Label_Title").empty());
}

// The two steps add up to the 0.2 s press time: after 0.199 s the old scene must still stand, and
// the last 0.001 s must carry out the action.
TEST_F(NQueenLandingTest, LandingButtonsActAFifthOfASecondAfterTheTap) {
  struct Case {
    const char* button;
    const char* scene;  // null: the app quits
  };
  // Exit stands last because the loop does not clear quitRequested itself, while each round
  // expects it to be false before its press completes.
  const Case cases[] = {
      {"Button_Play", kPlayScene}, {"Button_HowToPlay", kHowToPlayScene}, {"Button_Exit", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(engine.start(kLandingScene));
    const Vec3 rest = object(c.button).localScale();
    tap(c.button);
    // The pressed look must appear with the tap itself, before the clock has moved.
    EXPECT_FLOAT_EQ(object(c.button).localScale().y, rest.y - 0.07f);
    engine.advance(0.199);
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

TEST_F(NQueenLandingTest, MoreGamesRemembersTheLandingScreenAndWaitsForItsScreen) {
  // A build of this game alone, without the more-games screen.
  MemorySettingsStore alone;
  RecordingServices recorded;
  Engine game(alone, recorded, random);
  registerCommonLooks(game.looks());
  ASSERT_TRUE(registerModule(game, gameModule()).empty());
  ASSERT_TRUE(game.start(kLandingScene));
  GameObject& button = *game.scene()->find("Button_MoreGames");
  EXPECT_EQ(button.getComponent<MaterialSlot>()->material(), looks::kUnavailableButtonMaterial);
  const Vec3 centre = button.worldPosition();
  ASSERT_TRUE(game.tapAt(centre.x, centre.y));
  game.advance(kPressTime);
  // The source is recorded even though no scene can open, and the dimmed button still accepts the
  // tap.
  EXPECT_EQ(alone.getText(kMoreGamesSourceKey, ""), kLandingScene);
  EXPECT_EQ(game.sceneName(), kLandingScene);
}

TEST_F(NQueenLandingTest, MoreGamesOpensItsScreenAndBackReturnsHere) {
  // A source left by another game is planted first, so the test shows that the tap overwrites it
  // and that Back does not follow the old value.
  settings.setText(kMoreGamesSourceKey, "NumPuz_Landing");
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_NE(material("Button_MoreGames"), looks::kUnavailableButtonMaterial);
  tapAndWait("Button_MoreGames");
  EXPECT_EQ(settings.getText(kMoreGamesSourceKey, ""), kLandingScene);
  EXPECT_EQ(engine.sceneName(), kMoreGamesScene);
  tapAndWait("Button_Back");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(NQueenLandingTest, TheRulesLeadBackToTheLandingScreen) {
  ASSERT_TRUE(engine.start(kHowToPlayScene));
  EXPECT_FALSE(label("Label_Rule_1").empty());
  tap("Button_Back");
  engine.advance(0.199);
  EXPECT_EQ(engine.sceneName(), kHowToPlayScene);
  engine.advance(0.001);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(NQueenLandingTest, TheCollectionOpensTheLandingScreen) {
  EXPECT_EQ(landingSceneForGame("n-queens"), std::optional<std::string>(kLandingScene));
  ASSERT_TRUE(engine.start(kCollectionScene));
  tapAndWait("Button_NQueens");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::n_queens
