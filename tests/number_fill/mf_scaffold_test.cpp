// The number-fill scaffold: a 16 x 16 grid of empty cells where the layout rule puts them,
// reached only by its scene name, touching no setting and doing nothing on a tap.
#include "number_fill/mf_main_grid.h"

#include <gtest/gtest.h>

#include "collection/collection.h"
#include "number_fill/scenes.h"
#include "number_puzzle/np_grid_element.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid::number_fill {
namespace {

// Starts the scaffold scene before each test and looks cells up by name, checking the grid's own
// table against the objects in the scene. One test follows the layout from corner to corner, one
// taps a cell and waits for it to settle, and one confirms that the collection does not lead here.
// The last test builds its own engine, because it needs a bare grid without the scene's own cells.
class ScaffoldTest : public tapgrid::testing::EngineFixture {
 protected:
  void SetUp() override {
    // Registration has to come first, since the scene is started by name; a result that is not
    // empty stops the setup.
    ASSERT_TRUE(registerAllScenes(engine).empty());
    ASSERT_TRUE(engine.start(kScaffoldScene));
  }
  static std::string cellName(int row, int column) {
    return "Cell_" + std::to_string(row) + "_" + std::to_string(column);
  }
  std::string number(int row, int column) const {
    return object(cellName(row, column) + "_Number").getComponent<TextLabel>()->text();
  }
};

TEST_F(ScaffoldTest, LaysOutTwoHundredFiftySixEmptyCells) {
  const auto* grid = object("Board").getComponent<MF_MainGrid>();
  EXPECT_EQ(object("Manager").getComponent<MF_Manager>()->getBoardSize(), 16);
  ASSERT_EQ(grid->cells().size(), 16u);
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(grid->cells()[static_cast<std::size_t>(i)].size(), 16u);
    for (int j = 0; j < 16; ++j) {
      const GameObject* cell =
          grid->cells()[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      // Compares addresses: the table must point at the very object that the name finds, with row
      // before column in both.
      EXPECT_EQ(cell, &object(cellName(i, j)));
      const auto* element = cell->getComponent<number_puzzle::NP_GridElement>();
      ASSERT_NE(element, nullptr);
      EXPECT_NE(cell->getComponent<MF_GridElement>(), nullptr);
      // -1 marks an empty cell, which shows as an empty label rather than as a number.
      EXPECT_EQ(element->getMyValue(), -1);
      EXPECT_EQ(element->getMyPos().x(), i);
      EXPECT_EQ(element->getMyPos().y(), j);
      EXPECT_EQ(element->gameManager, &object("Manager"));
      EXPECT_EQ(number(i, j), "");
    }
  }
  const GameObject& topLeft = object("Cell_0_0");
  // Half a cell is 0.3125 by 0.225, so the grid's top left corner lies at (-4, 4).
  EXPECT_FLOAT_EQ(topLeft.worldPosition().x, -3.6875f);
  EXPECT_FLOAT_EQ(topLeft.worldPosition().y, 3.775f);
  EXPECT_FLOAT_EQ(topLeft.worldPosition().z, 0.0f);
  EXPECT_FLOAT_EQ(topLeft.localScale().x, 0.625f);
  EXPECT_FLOAT_EQ(topLeft.localScale().y, 0.45f);
  EXPECT_FLOAT_EQ(topLeft.localScale().z, 1.0f);
  const GameObject& bottomRight = object("Cell_15_15");
  // Adding half a cell gives the outer corner. The last centre is then at (6.4375, -3.725), and 15
  // steps from the first make 0.675 across and 0.5 down: the cell size plus a gap of 0.05 each
  // way.
  EXPECT_NEAR(bottomRight.worldPosition().x + 0.3125f, 6.75f, 1e-4);
  EXPECT_NEAR(bottomRight.worldPosition().y - 0.225f, -3.95f, 1e-4);
  EXPECT_TRUE(Scene::insideView(6.75f, -3.95f));
}

TEST_F(ScaffoldTest, ATapAnimatesAndChangesNothing) {
  const Vec3 rest = object("Cell_7_9").localScale();
  ASSERT_TRUE(tapOn(object("Cell_7_9")));
  // The press shrinks the cell at once, before any engine time passes. After a second the scale
  // must equal the old one exactly, so repeated taps cannot make it drift.
  EXPECT_LT(object("Cell_7_9").localScale().x, rest.x);
  engine.advance(1.0);
  EXPECT_EQ(object("Cell_7_9").localScale().x, rest.x);
  EXPECT_EQ(engine.sceneName(), kScaffoldScene);
  EXPECT_EQ(number(7, 9), "");
  EXPECT_TRUE(settings.entries().empty());  // "Mf_Level" and everything else untouched
  EXPECT_TRUE(services.openedUrls.empty());
}

TEST_F(ScaffoldTest, OnlyItsSceneNameLeadsThere) {
  EXPECT_EQ(landingSceneForGame("number-fill"), std::nullopt);
  // Replaces the scene started by the setup, so the loop sees only the collection's objects.
  ASSERT_TRUE(engine.start(kCollectionScene));
  for (const auto& object : engine.scene()->objects()) {
    EXPECT_EQ(object->name().find("NumberFill"), std::string::npos) << object->name();
  }
}

TEST(ScaffoldGrid, NoCellsBelowOneASide) {
  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random{1u};
  Engine engine(settings, services, random);
  engine.registerScene("Grid", [](Scene& scene) {
    auto& grid = scene.createObject("Board").addComponent<MF_MainGrid>();
    // Both sizes must return without making a cell; the object count of 1 below is the board
    // itself.
    grid.createGrid(0);
    grid.createGrid(-3);
  });
  ASSERT_TRUE(engine.start("Grid"));
  EXPECT_TRUE(engine.scene()->find("Board")->getComponent<MF_MainGrid>()->cells().empty());
  EXPECT_EQ(engine.scene()->objects().size(), 1u);
}

}  // namespace
}  // namespace tapgrid::number_fill
