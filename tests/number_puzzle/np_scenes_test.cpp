// The sliding-puzzle scenes: where the cells stand, the names scripts rely on, looks the
// front ends can draw, a side column clear of the board, and the landing screen's flows.
#include "number_puzzle/scenes.h"

#include <gtest/gtest.h>

#include "platform/viewport.h"

#include "framework/more_games.h"
#include "np_fixture.h"

namespace tapgrid::number_puzzle {
namespace {

using testing::kButtonTime;

// Adds world-space rectangles to the shared fixture. The tests start a scene through the engine or
// startPlay, look objects up by name, and read positions, looks or the current scene name back.
class NumberPuzzleScenesTest : public testing::NumberPuzzleTest {
 protected:
  // The world rectangle an object covers: left, right, bottom, top.
  struct Extent {
    float left, right, bottom, top;
  };
  // Takes the world position as the centre and the world scale as the full size, so each edge lies
  // half a scale away: centre 2 and width 4 give 0 to 4.
  Extent extent(const GameObject& target) const {
    const Vec3 c = target.worldPosition();
    const Vec3 s = target.worldScale();
    return {c.x - s.x / 2, c.x + s.x / 2, c.y - s.y / 2, c.y + s.y / 2};
  }
};

TEST_F(NumberPuzzleScenesTest, CellsStandWhereTheLayoutRulePutsThemInTheBoardsSpace) {
  struct Case {
    int stored;
    int n;
    float width;
    float height;
  };
  // The stored level is three below the board's side: 0 is 3x3, 3 is 6x6, 6 is 9x9. Widths share
  // out 10 units and heights 7.2, as in 7.2 / 3 = 2.4, gaps not counted.
  const Case cases[] = {{0, 3, 10.0f / 3, 2.4f}, {3, 6, 10.0f / 6, 1.2f}, {6, 9, 10.0f / 9, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    startPlay(c.stored);
    const GameObject& board = object("Board");
    // The last cell has a row that differs from its column, so a layout that swaps the two fails
    // here.
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{0, c.n - 1}, std::pair{c.n - 1, 1}}) {
      const GameObject& cell = object(cellName(i, j));
      EXPECT_EQ(cell.parent(), &board);
      // The left edge is -4 and each column adds a width plus a 0.05 gap. On the 3x3 board, column
      // 2 is centred at -4 + 1.667 + 2 * 3.383 = 4.433.
      EXPECT_NEAR(cell.localPosition().x, -4.0f + c.width / 2 + j * (c.width + 0.05f), 1e-4);
      // Rows count downwards from the top edge at 4, so y falls as i grows: row 2 of the 3x3 board
      // is centred at 4 - 1.2 - 2 * 2.45 = -2.1.
      EXPECT_NEAR(cell.localPosition().y, 4.0f - c.height / 2 - i * (c.height + 0.05f), 1e-4);
      EXPECT_FLOAT_EQ(cell.worldPosition().z, 0.0f);
      EXPECT_NEAR(cell.localScale().x, c.width, 1e-5);
      EXPECT_NEAR(cell.localScale().y, c.height, 1e-5);
      // Here x() is the row and y() the column, the reverse of the screen axes: a larger x() means
      // a lower cell.
      const auto* element = cell.getComponent<NP_GridElement>();
      EXPECT_EQ(element->getMyPos().x(), i);
      EXPECT_EQ(element->getMyPos().y(), j);
      EXPECT_EQ(object(cellName(i, j) + "_Number").parent(), &cell);
    }
  }
}

TEST_F(NumberPuzzleScenesTest, TheBoardAndItsTilesAreSquareInEveryArrangement) {
  for (const auto& [width, height] :
       {std::pair{1280, 720}, std::pair{390, 844}, std::pair{844, 390}, std::pair{1024, 768}}) {
    for (const int stored : {0, 6}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " level " +
                   std::to_string(stored));
      // The output size is set before the scene starts, so each scene starts at the size under
      // test.
      engine.setOutput(width, height);
      startPlay(stored);
      // Squareness has to be measured in pixels, because in the board's own space a 3x3 cell is
      // 3.33 by 2.4.
      const PixelRect tile = engine.screenRect(object(cellName(0, 0)));
      EXPECT_NEAR(tile.width, tile.height, 0.01f);
      // The board nearly square too: only its gaps differ across.
      const PixelRect frame = engine.screenRect(object("Board_Frame"));
      // Gaps are 0.05 board units both ways while cells are wider than tall there, so gaps take a
      // smaller share across. Nine cells and eight gaps span 10.4 / 1.111 = 9.36 tiles across but
      // 7.6 / 0.8 = 9.5 down, a ratio of 0.985, which the tolerance admits.
      EXPECT_NEAR(frame.width / frame.height, 1.0f, 0.03f);
    }
  }
}

TEST_F(NumberPuzzleScenesTest, ThePlaySceneCarriesEveryNamedObject) {
  startPlay();
  for (const char* name :
       {"Board", "Manager", "Label_Level", "Label_Moves", "Button_Home", "Button_Next",
        "Button_Previous", "Button_Verify", "Button_Reset", "Button_Undo", "Button_Redo",
        "MessageView", "SuccessImage", "FailureImage"}) {
    EXPECT_NE(engine.scene()->find(name), nullptr) << name;
  }
  EXPECT_EQ(object("Manager").tag(), "Manager");
  EXPECT_EQ(object("SuccessImage").parent(), &object("MessageView"));
  EXPECT_EQ(object("FailureImage").parent(), &object("MessageView"));
}

TEST_F(NumberPuzzleScenesTest, TilesShowWhiteNumbersAndTheHoleIsPlain) {
  startPlay(6);
  int holes = 0;
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      const std::string name = cellName(i, j);
      const auto* number = object(name + "_Number").getComponent<TextLabel>();
      EXPECT_EQ(number->style().color, (Rgb{0xff, 0xff, 0xff})) << name;
      // A negative value marks the hole. The material must follow the value, so a tile drawn as
      // the hole fails as well as the reverse.
      const bool hole = values()[i][j] < 0;
      holes += hole ? 1 : 0;
      EXPECT_EQ(material(name), hole ? looks::kHoleMaterial : looks::kTileMaterial) << name;
      EXPECT_TRUE(object(name).tappable()) << name;  // the hole stays a cell
    }
  }
  // The loop alone would also pass on a board with no hole or with several.
  EXPECT_EQ(holes, 1);
  const MaterialLook* tile = engine.looks().material(looks::kTileMaterial);
  const MaterialLook* hole = engine.looks().material(looks::kHoleMaterial);
  // These stop the test before the null pointers would be read below.
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(hole, nullptr);
  EXPECT_NE(tile->fill, hole->fill);
}

TEST_F(NumberPuzzleScenesTest, EveryScreenDrawsOnlyRegisteredLooks) {
  for (const char* scene : {kLandingScene, kHowToPlayScene, kMoreGamesScene}) {
    ASSERT_TRUE(engine.start(scene));
    expectEveryLookKnown();
  }
  for (const int level : {0, 6}) {
    startPlay(level);
    // A slide and a verify come first, so the looks are checked in a game under way with its
    // message showing, not just on a fresh deal.
    tapTile(slidable());
    tapButton("Button_Verify");
    expectEveryLookKnown();
  }
}

TEST_F(NumberPuzzleScenesTest, TheSideColumnStaysClearOfTheBoardAndInView) {
  for (const int level : {0, 6}) {
    SCOPED_TRACE(level);
    startPlay(level);
    tapButton("Button_Verify");  // shows the message view
    for (const char* name :
         {"Label_Title", "GameInfo", "Label_Level", "Label_Moves", "Button_Verify", "Button_Undo",
          "Button_Redo", "Button_Reset", "Button_Previous", "Button_Next", "Button_Home",
          "MessageView_Backdrop", "Board_Frame"}) {
      // Two opposite corners are enough to place an upright rectangle inside the view.
      const Extent e = extent(object(name));
      EXPECT_TRUE(Scene::insideView(e.left, e.bottom)) << name;
      EXPECT_TRUE(Scene::insideView(e.right, e.top)) << name;
      // The frame is in the list for the view check but cannot lie left of itself. The std::string
      // makes this compare the text and not the pointers. Everything else must end strictly left
      // of the frame, so touching it fails.
      if (std::string(name) != "Board_Frame") {
        EXPECT_LT(e.right, extent(object("Board_Frame")).left) << name;
      }
    }
    // Every button keeps at least 0.9 world units each way, so squeezing the column to fit more in
    // fails here.
    for (const char* name : {"Button_Verify", "Button_Undo", "Button_Redo", "Button_Reset",
                             "Button_Previous", "Button_Next", "Button_Home"}) {
      EXPECT_GE(object(name).worldScale().y, 0.9f) << name;
      EXPECT_GE(object(name).worldScale().x, 0.9f) << name;
    }
  }
}

TEST_F(NumberPuzzleScenesTest, LandingButtonsLeadToPlayRulesAndMoreGames) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {{"Button_Play", kPlayScene},
                        {"Button_HowToPlay", kHowToPlayScene},
                        {"Button_MoreGames", kMoreGamesScene}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each tap leaves the landing screen, so every case has to start there again.
    ASSERT_TRUE(engine.start(kLandingScene));
    tap(c.button);
    // The scene must change when the button time is up and no sooner: a millisecond before, the
    // landing screen is still showing.
    engine.advance(kButtonTime - 0.001);
    EXPECT_EQ(engine.sceneName(), kLandingScene);
    engine.advance(0.001);
    EXPECT_EQ(engine.sceneName(), c.scene);
  }
  // The last case left through Button_MoreGames, and the setting now names the scene it was opened
  // from.
  EXPECT_EQ(settings.getText("MoreGamesSource", ""), kLandingScene);
  EXPECT_EQ(engine.scene()->find("Button_Exit"), nullptr);
}

TEST_F(NumberPuzzleScenesTest, BackButtonsReturnToTheLandingScreen) {
  // The rules screen is started directly, so its back button has to find the landing screen
  // without having come from there.
  ASSERT_TRUE(engine.start(kHowToPlayScene));
  EXPECT_FALSE(label("Label_Rule_1").empty());
  tapButton("Button_Back");
  EXPECT_EQ(engine.sceneName(), kLandingScene);

  // The more games screen is entered from the landing screen that the first back button led to, so
  // this half relies on the one above.
  tapButton("Button_MoreGames");
  ASSERT_EQ(engine.sceneName(), kMoreGamesScene);
  tapButton("Button_Back");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

TEST_F(NumberPuzzleScenesTest, TheCollectionAndTheGameFlagOpenTheLandingScreen) {
  // Two ways in have to agree on the scene: the lookup by game name and the button in the
  // collection.
  EXPECT_EQ(landingSceneForGame("number-puzzle"), std::optional<std::string>(kLandingScene));
  ASSERT_TRUE(engine.start(kCollectionScene));
  tapButton("Button_NumberPuzzle");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::number_puzzle
