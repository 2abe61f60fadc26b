// Redo, the game in progress saved after every move, Continue on the landing screen, and
// the controller's wiring checked once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/saved_games.h"
#include "n_queen_fixture.h"
#include "n_queens/n_queen_manager.h"

namespace tapgrid::n_queens {
namespace {

using testing::Cell;
using testing::kPressTime;

// Checks that the move history, the saved game and the landing screen's Continue button agree with
// each other. A move writes the whole history to a store separate from the settings, keyed by the
// game's id. Solving, resetting, changing level or choosing Play removes that entry, and Continue
// is offered only while an entry exists for the stored level. Opening the play scene with a saved
// text that does not fit moves the text aside, logs one line and starts an empty board.
class NQueenPlayCoreTest : public testing::NQueenTest {
 protected:
  // An absent entry reads as empty text, which hasSavedGame takes to mean that there is nothing to
  // continue.
  std::string savedText() const { return savedGames.getText(kGameId, ""); }
  bool hasSavedGame() const { return !savedText().empty(); }
  void openLanding() {
    ASSERT_TRUE(engine.start(kLandingScene));
    engine.advance(0.5);
  }
};

TEST_F(NQueenPlayCoreTest, ThreeUndosAndThreeRedosWalkTheBoardsAndCountAMoveEach) {
  startPlay(4);  // 8 x 8
  const std::vector<Cell> queens{{0, 0}, {1, 2}, {2, 4}};
  // The list starts with the empty board, so boards[k] is the position after k queens. After the
  // second undo, for example, boards[1] with only (0, 0) must show, with 5 moves and 1 queen
  // placed.
  std::vector<std::set<Cell>> boards{{}};
  for (const Cell& queen : queens) {
    place(queen);
    std::set<Cell> next = boards.back();
    next.insert(queen);
    boards.push_back(next);
    EXPECT_EQ(shownQueens(), boards.back());
  }
  // Kept for the end, to show that redo restores the attacked cells as well as the queen pictures.
  const std::set<Cell> freeAfterThree = freeCells();
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownQueens(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(label("Label_Moves"), "Moves : " + std::to_string(3 + undo));
    EXPECT_EQ(label("Label_Placed"), "Total Placed : " + std::to_string(3 - undo));
  }
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapAndWait("Button_Redo");
    EXPECT_EQ(shownQueens(), boards[static_cast<std::size_t>(redo)]);
    // Three placements and three undos came before, so the redos count on from 6 up to 9.
    EXPECT_EQ(label("Label_Moves"), "Moves : " + std::to_string(6 + redo));
  }
  EXPECT_EQ(freeCells(), freeAfterThree) << "redo marks the lines again";
}

TEST_F(NQueenPlayCoreTest, RedoWithNothingToRedoCountsNothingButUndoStillCounts) {
  startPlay();
  tapAndWait("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  place({0, 1});
  tapAndWait("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  tapAndWait("Button_Undo");
  // The second undo finds an empty board and still counts, which takes the total from 2 to 3; a
  // redo with nothing to bring back would have left it alone.
  tapAndWait("Button_Undo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
  place({2, 2});  // a new queen: the undone one cannot come back
  tapAndWait("Button_Redo");
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{2, 2}}));
  EXPECT_EQ(label("Label_Moves"), "Moves : 4");
}

TEST_F(NQueenPlayCoreTest, RedoingTheLastQueenJudgesTheBoardAgain) {
  startPlay();
  placeAll({{0, 1}, {1, 3}, {2, 0}, {3, 2}});
  ASSERT_TRUE(shown("SuccessImage"));
  tapAndWait("Button_Reset");
  placeAll({{0, 1}, {1, 3}, {2, 0}, {3, 2}});
  tapAndWait("Button_Undo");
  EXPECT_TRUE(shown("SuccessImage")) << "an undo leaves the picture";
  // Solving removed the saved game; taking a queen back makes the board unfinished, so it is saved
  // again.
  EXPECT_TRUE(hasSavedGame());
  tapAndWait("Button_Redo");
  EXPECT_TRUE(shown("SuccessImage"));
  // The picture stayed up through the undo, so it cannot prove a new judgement by itself. The
  // disappearing saved game does.
  EXPECT_FALSE(hasSavedGame()) << "solved again, so nothing to continue";
}

TEST_F(NQueenPlayCoreTest, KeysUndoAndRedo) {
  startPlay();
  place({0, 1});
  // The keys alternate undo and redo, so the queen is back at the end and the four steps add to
  // the placement's one move.
  for (const char* key : {"u", "Ctrl+y", "Ctrl+z", "Ctrl+Shift+z"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(engine.keyPress(key));
    engine.advance(kPressTime);
  }
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 1}}));
  EXPECT_EQ(label("Label_Moves"), "Moves : 5");
}

TEST_F(NQueenPlayCoreTest, EveryMoveIsSavedApartFromTheSettings) {
  startPlay(1);
  EXPECT_FALSE(hasSavedGame()) << "a fresh board is no game in progress";
  place({0, 1});
  place({1, 3});
  tapAndWait("Button_Undo");
  // The fields are the level, the move count, the boards from the empty one onwards, and the index
  // of the board now showing. After two placements and an undo the index is 1, while the undone
  // board stays in the list for redo.
  EXPECT_EQ(decodeSavedGame(savedText()), (SavedGame{1, 3, {"", "0,1", "0,1 1,3"}, 1}))
      << savedText();
  EXPECT_EQ(settings.entries().size(), 1u) << "only the level is a setting";
  tapAndWait("Button_Verify");
  EXPECT_TRUE(hasSavedGame()) << "a failed verify is not the end of the game";
}

TEST_F(NQueenPlayCoreTest, ContinueRestoresTheBoardMovesAndHistory) {
  startPlay(1);  // 5 x 5
  place({0, 1});
  place({1, 3});
  place({2, 0});
  // This leaves (2, 0) as the queen to redo, so the test can tell whether Continue brings back the
  // history as well as the board.
  tapAndWait("Button_Undo");
  tapAndWait("Button_Hint");
  tapAndWait("Button_Home");
  EXPECT_TRUE(shown("Button_Continue"));
  EXPECT_EQ(object("Button_Continue").getComponent<TextLabel>()->text(), "Continue");
  EXPECT_GT(object("Button_Continue").worldPosition().y, object("Button_Play").worldPosition().y);
  tapAndWait("Button_Continue");
  ASSERT_EQ(engine.sceneName(), kPlayScene);
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 1}, {1, 3}}));
  // Three placements and one undo make the 4 moves; the hint and the way home added none.
  EXPECT_EQ(infoLabels(), (std::vector<std::string>{"Level : 2", "Moves : 4", "Max Queens : 5",
                                                    "Total Placed : 2"}));
  EXPECT_FALSE(shown("HintBoard")) << "the hint starts closed";
  EXPECT_FALSE(shown("MessageView"));
  tapAndWait("Button_Redo");
  EXPECT_EQ(shownQueens(), (std::set<Cell>{{0, 1}, {1, 3}, {2, 0}}));
  EXPECT_EQ(label("Label_Moves"), "Moves : 5");
}

TEST_F(NQueenPlayCoreTest, PlayStartsAfreshAndForgetsTheGameInProgress) {
  startPlay();
  place({0, 1});
  tapAndWait("Button_Home");
  tapAndWait("Button_Play");
  EXPECT_TRUE(shownQueens().empty());
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_FALSE(hasSavedGame());
  tapAndWait("Button_Home");
  // The fresh board had no move, so nothing was saved and the landing screen does not build the
  // button.
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(NQueenPlayCoreTest, ASolvedBoardResetAndTheLevelButtonsDropTheGame) {
  struct Case {
    const char* what;
    std::vector<Cell> queens;
    const char* button;  // none: the board is solved
  };
  const Case cases[] = {
      {"solved", {{0, 1}, {1, 3}, {2, 0}, {3, 2}}, nullptr},
      {"reset", {{0, 1}}, "Button_Reset"},
      {"next", {{0, 1}}, "Button_Next"},
      {"previous", {{0, 1}}, "Button_Previous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level is stored again in each round because the Next and Previous cases change it.
    startPlay(0);
    placeAll(c.queens);
    if (c.button != nullptr) {
      // Makes sure there is a saved game to lose before the button is tapped.
      EXPECT_TRUE(hasSavedGame());
      tapAndWait(c.button);
    }
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(NQueenPlayCoreTest, ContinueIsOnlyForTheStoredLevel) {
  startPlay(2);
  place({0, 1});
  // The saved game belongs to level 2. Another stored level hides Continue but does not delete the
  // game, so storing 2 again brings the button back.
  storeLevel(3);
  openLanding();
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
  storeLevel(2);
  openLanding();
  EXPECT_NE(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(NQueenPlayCoreTest, ASavedGameThatDoesNotFitIsSetAsideAndPlayStartsFresh) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text breaks one expectation of the 4 x 4 level being opened: readable format, matching
  // level 0, columns 0 to 3, queens that do not attack each other, at most four queens, and a row
  // and column for each queen.
  const Case cases[] = {
      {"junk", "\x01\xff not a game"},
      {"another level", "tapgrid-game 1\nlevel 5\nmoves 1\nat 1\nboard \nboard 0,1"},
      {"off the board", "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard \nboard 0,4"},
      {"queens attacking", "tapgrid-game 1\nlevel 0\nmoves 2\nat 1\nboard \nboard 0,0 1,1"},
      {"too many queens",
       "tapgrid-game 1\nlevel 0\nmoves 5\nat 1\nboard \nboard 0,1 1,3 2,0 3,2 0,0"},
      {"a broken queen", "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard \nboard 0,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savedGames.setText(kGameId, c.text);
    // Cleared in each round so that the count below covers this start alone.
    services.logLines.clear();
    startPlay(0);
    EXPECT_TRUE(shownQueens().empty());
    EXPECT_EQ(label("Label_Moves"), "Moves : 0");
    ASSERT_EQ(services.logLines.size(), 1u);
    EXPECT_NE(services.logLines[0].find("set aside"), std::string::npos) << services.logLines[0];
    // The unusable text is kept whole under a second key while the main entry is emptied, so the
    // next start does not stumble over it again.
    EXPECT_EQ(savedGames.getText(std::string(kGameId) + ".set-aside", ""), c.text);
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(NQueenPlayCoreTest, AControllerMissingAPartSaysSoOnceAndIgnoresRequests) {
  // This scene gives the controller its progress component but none of the four parts named in the
  // expected message.
  engine.registerScene("Broken", [](Scene& scene) {
    GameObject& manager = scene.createObject("Manager");
    manager.addComponent<N_Queen_Progress>(scene.context().settings());
    manager.addComponent<N_Queen_Manager>();
  });
  ASSERT_TRUE(engine.start("Broken"));
  engine.advance(0.5);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "N_Queen_Manager is not wired: its builder left out nQueenMainGrid, gameInfoObject, "
            "messageView, nQueenSolutionGrid; its buttons do nothing");
  N_Queen_Manager& broken = *object("Manager").getComponent<N_Queen_Manager>();
  EXPECT_FALSE(broken.wired());
  broken.ButtonCLicked(NqueenButtonType::undo);
  broken.gridElementCLicked({0, 0});
  // On a wired board an undo counts as a move even with no queen placed, so a total of 0 shows
  // that the request was dropped.
  EXPECT_EQ(broken.getTotalMoves(), 0);
  startPlay();
  EXPECT_TRUE(manager().wired());
}

}  // namespace
}  // namespace tapgrid::n_queens
