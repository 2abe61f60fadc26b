// The list of games and their registration: unique ids, reachable landing screens, and
// names that no game can take twice.
#include "collection/collection.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "framework/scene_kit.h"
#include "platform/script_runner.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

class CollectionTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }
};

// Each game has a colour of its own, so the player tells them apart at a glance.
TEST_F(CollectionTest, IdsTitlesObjectNamesAndAccentsAreUnique) {
  std::set<std::tuple<int, int, int>> accents;
  std::set<std::string> ids;
  std::set<std::string> titles;
  std::set<std::string> names;
  for (const GameModule& game : collectionGames()) {
    EXPECT_TRUE(ids.insert(game.id).second) << game.id;
    EXPECT_TRUE(titles.insert(game.title).second) << game.title;
    EXPECT_TRUE(names.insert(camelCaseId(game.id)).second) << game.id;
    EXPECT_FALSE(game.landingScene.empty()) << game.id;
    if (isBuilt(game) && game.listed) {
      EXPECT_TRUE(accents.emplace(game.accent.r, game.accent.g, game.accent.b).second) << game.id;
    }
  }
}

// Scripts name the collection's buttons; they must not change with the module list.
TEST_F(CollectionTest, TheCollectionKeepsItsButtonNames) {
  ASSERT_TRUE(engine.start(kCollectionScene));
  for (const char* name : {"Button_Sudoku", "Button_MagicSquare", "Button_NumberPuzzle",
                           "Button_NQueens", "Button_TicTacToe"}) {
    EXPECT_NE(engine.scene()->find(name), nullptr) << name;
  }
  EXPECT_TRUE(engine.hasScene("SudokuLanding"));
}

TEST_F(CollectionTest, EveryBuiltGameIsReachableFromTheCollection) {
  for (const GameModule& game : collectionGames()) {
    if (!isBuilt(game) || !game.listed) continue;
    SCOPED_TRACE(game.id);
    EXPECT_TRUE(engine.hasScene(game.landingScene));
    EXPECT_EQ(landingSceneForGame(game.id), std::optional<std::string>(game.landingScene));
    ASSERT_TRUE(engine.start(kCollectionScene));
    ASSERT_TRUE(tapOn(object("Button_" + camelCaseId(game.id))));
    engine.advance(1.0);
    EXPECT_EQ(engine.sceneName(), game.landingScene);
  }
}

// The same through the script language, with the button names spelt out by hand.
TEST_F(CollectionTest, ScriptsOpenEachGameFromTheCollection) {
  for (const auto& game : collectionGames()) {
    if (!game.listed) continue;
    SCOPED_TRACE(game.id);
    ASSERT_TRUE(engine.start(kCollectionScene));
    std::ostringstream out;
    std::string entry = "Button_";
    for (std::size_t i = 0; i < game.id.size(); ++i) {
      if (game.id[i] == '-') continue;
      const bool first = i == 0 || game.id[i - 1] == '-';
      entry += first ? static_cast<char>(game.id[i] - 'a' + 'A') : game.id[i];
    }
    std::istringstream script("scene\ntap " + entry + "\nwait 1\nscene\ndump Label_Status\n");
    EXPECT_EQ(ScriptRunner(engine, out).run(script), 0);
    std::vector<std::string> lines;
    std::istringstream written(out.str());
    for (std::string line; std::getline(written, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"scene": "Collection"})");
    EXPECT_EQ(lines[1], R"({"scene": ")" + game.landingScene + R"("})");
  }
}

void emptyScene(Scene&) {}
void addLooks(ScopedLooks& looks) {
  looks.addPicture("probe_digit_1", {"1", {0, 0, 0}, std::nullopt});
  looks.addPicture("digit_1", {"1", {0, 0, 0}, std::nullopt});  // outside the scope
  looks.addMaterial("probe_cell", {{1, 1, 1}, {1, 1, 1}});
  looks.addMaterial("probe_cell", {{2, 2, 2}, {2, 2, 2}});  // twice
}

// Registering twice is reported, and the first registration stays in force.
TEST_F(CollectionTest, NamesTakenTwiceOrOutOfScopeAreReportedNotReplaced) {
  GameModule probe;
  probe.id = "probe";
  probe.title = "Probe";
  probe.landingScene = "Probe_Landing";
  probe.scenes = {{"Probe_Landing", emptyScene}, {"SudokuLanding", emptyScene}};
  probe.registerLooks = addLooks;
  const auto problems = registerModule(engine, probe);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "the look \"digit_1\" of probe must start with \"probe_\"",
                          "the look \"probe_cell\" is registered twice",
                          "the scene \"SudokuLanding\" is registered twice",
                      }));
  EXPECT_EQ(engine.looks().picture("digit_1"), nullptr);
  EXPECT_EQ(engine.looks().material("probe_cell")->fill.r, 1);
  ASSERT_TRUE(engine.start("SudokuLanding"));
  EXPECT_NE(engine.scene()->find("Button_Play"), nullptr) << "Sudoku's builder was replaced";

  // A second registration of the whole collection is refused name by name.
  EXPECT_FALSE(registerAllScenes(engine).empty());
}

}  // namespace
}  // namespace tapgrid

namespace tapgrid {
namespace {

class CollectionProgressTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }
};

// Solved levels kept beside the games in progress show on the game's entry, out of the
// levels the game has; a list that does not read counts none.
TEST_F(CollectionProgressTest, EachEntryCountsItsGamesSolvedLevels) {
  savedGames.setText("sudoku.solved", "1 4 9");
  savedGames.setText("n-queens.solved", "junk");
  ASSERT_TRUE(engine.start(kCollectionScene));
  EXPECT_EQ(object("Entry_Sudoku_Progress").getComponent<TextLabel>()->text(), "3 of 10 solved");
  EXPECT_EQ(object("Entry_NQueens_Progress").getComponent<TextLabel>()->text(), "0 of 17 solved");
  EXPECT_EQ(object("Entry_MagicSquare_Progress").getComponent<TextLabel>()->text(),
            "0 of 5 solved");
  EXPECT_EQ(object("Button_Sudoku").getComponent<TextLabel>()->text(), "Sudoku");
}

}  // namespace
}  // namespace tapgrid
