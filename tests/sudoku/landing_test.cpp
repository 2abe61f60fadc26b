// The landing and how-to-play screens, and the collection entry that opens them.
#include <gtest/gtest.h>

#include "collection/collection.h"
#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

// Checks where the buttons lead and when: the tests tap, stop the clock one millisecond before the
// 0.15 s press is over, then step across that point. The first two run on the fixture's engine.
// The last builds its own engine and fills it with registerAllScenes, so that it can start from
// the collection and reach Sudoku from there.
class SudokuLandingTest : public testing::SudokuTest {};

TEST_F(SudokuLandingTest, LandingButtonsActAfterTheirShorterPress) {
  struct Case {
    const char* button;
    const char* scene;  // null: the app quits
  };
  const Case cases[] = {
      {"Button_Play", kPlayScene}, {"Button_HowToPlay", kHowToPlayScene}, {"Button_Exit", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Play and HowToPlay leave the landing screen, so it has to be started again before the next
    // button can be found.
    ASSERT_TRUE(engine.start(kLandingScene));
    const Vec3 rest = object(c.button).localScale();
    tap(c.button);
    EXPECT_FLOAT_EQ(object(c.button).localScale().y, rest.y - 0.07f);
    engine.advance(0.149);
    EXPECT_EQ(engine.sceneName(), kLandingScene);
    // Nothing here resets this flag, so the Exit case stays last in the table; a case placed after
    // it could find the flag still set.
    EXPECT_FALSE(services.quitRequested);
    engine.advance(0.001);
    if (c.scene != nullptr) {
      EXPECT_EQ(engine.sceneName(), c.scene);
    } else {
      EXPECT_TRUE(services.quitRequested);
      // Exit only asks the services to quit; the engine itself stays on the landing scene.
      EXPECT_EQ(engine.sceneName(), kLandingScene);
    }
  }
}

TEST_F(SudokuLandingTest, TheHowToPlayBackButtonReturnsToTheLandingScreen) {
  ASSERT_TRUE(engine.start(kHowToPlayScene));
  EXPECT_FALSE(label("Label_Rule_1").empty());
  tap("Button_Back");
  engine.advance(0.149);
  EXPECT_EQ(engine.sceneName(), kHowToPlayScene);
  engine.advance(0.001);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(SudokuLandingTest, TheCollectionOpensTheSudokuLandingScreen) {
  MemorySettingsStore store;
  RecordingServices recorded;
  Engine collection(store, recorded, random);
  EXPECT_TRUE(registerAllScenes(collection).empty());
  EXPECT_EQ(landingSceneForGame("sudoku"), std::optional<std::string>(kLandingScene));
  ASSERT_TRUE(collection.start(kCollectionScene));
  const Vec3 centre = collection.scene()->find("Button_Sudoku")->worldPosition();
  collection.tapAt(centre.x, centre.y);
  collection.advance(0.2);
  EXPECT_EQ(collection.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::sudoku
