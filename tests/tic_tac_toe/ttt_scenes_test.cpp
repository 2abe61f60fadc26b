// The two tic-tac-toe scenes as scripts and players meet them: their names, their looks,
// and the result panel beside the buttons.
#include "tic_tac_toe/scenes.h"

#include <gtest/gtest.h>

#include "platform/draw_list.h"
#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

// Starts the menu and match scenes on the fixture's engine and checks what scripts and players
// rely on: object names, parents, registered looks and what a tap reaches. Each check sees only
// the scene that is running, so a screen must first be brought about by starting it or by playing
// up to it.
class TTT_ScenesTest : public testing::TicTacToeTest {};

TEST_F(TTT_ScenesTest, TheGameBringsItsTwoScenesAndOpensOnTheMenu) {
  EXPECT_EQ(landingSceneForGame("tic-tac-toe"), std::optional<std::string>(kMenuScene));
  const GameModule module = gameModule();
  ASSERT_EQ(module.scenes.size(), 2u);
  EXPECT_EQ(module.scenes[0].name, "TicTacToe_Level");
  EXPECT_EQ(module.scenes[1].name, "TicTacToe");
}

TEST_F(TTT_ScenesTest, ScenesCarryTheNamesScriptsUse) {
  ASSERT_TRUE(engine.start(kMenuScene));
  for (const char* name :
       {"Label_Title", "Panel_Options", "Button_Play", "Button_Exit", "Panel_Opponent",
        "Button_Computer", "Button_Friend", "Panel_Level", "Button_Size_3", "Button_Size_7"}) {
    EXPECT_NE(engine.scene()->find(name), nullptr) << name;
  }
  // Level 4 is the 7 x 7 board, which makes Cell_6_6 its far corner. The lookup also finds objects
  // that are not on show: MatchResult must exist from the start, although no match has been
  // decided.
  startMatch(4);
  for (const char* name :
       {"Cell_0_0", "Cell_6_6", "Cell_3_4_Symbol", "Button_Home", "Button_Reset", "Button_Next",
        "Label_Level", "Label_Turn", "Label_Player1", "Label_Player2", "MatchResult",
        "Label_Result", "Label_Winner", "Label_Tip"}) {
    EXPECT_NE(engine.scene()->find(name), nullptr) << name;
  }
  EXPECT_EQ(object("Cell_3_4_Symbol").parent(), &object("Cell_3_4"));
  EXPECT_EQ(object("Label_Winner").parent(), &object("MatchResult"));
  EXPECT_EQ(engine.scene()->find("MessageView"), nullptr) << "one result panel only";
  EXPECT_EQ(engine.scene()->findWithTag("Manager").size(), 1u);
}

TEST_F(TTT_ScenesTest, EveryScreenDrawsOnlyRegisteredLooks) {
  ASSERT_TRUE(engine.start(kMenuScene));
  expectEveryLookKnown();
  // Looks are checked on the largest board with a mark on it, and later on a finished match,
  // because marks and the result panel are absent from a fresh board.
  startFriendMatch(4);
  play(0, 0);
  expectEveryLookKnown();
  startFriendMatch();
  for (const auto& [row, column] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}) {
    play(row, column);
  }
  // The fifth mark wins, but the result panel appears only after the highlight, so a second must
  // pass before it can be examined.
  engine.advance(1.0);
  ASSERT_TRUE(shown("MatchResult"));
  expectEveryLookKnown();
}

TEST_F(TTT_ScenesTest, TheResultLeavesTheButtonsAndTheBoardInSight) {
  startFriendMatch();
  for (const auto& [row, column] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}) {
    play(row, column);
  }
  engine.advance(1.0);
  ASSERT_TRUE(shown("MatchResult"));
  for (const char* name : {"Button_Home", "Button_Reset", "Button_Next", "Cell_0_0", "Cell_2_2"}) {
    const GameObject& target = object(name);
    const Vec3 centre = target.worldPosition();
    // The hit must be the very object, so a result panel lying over its centre would fail the
    // test. Two opposite corner cells stand for the board's extent.
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &target) << name;
  }
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
