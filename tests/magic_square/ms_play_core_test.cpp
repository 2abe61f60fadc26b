// Undo and redo of confirmed numbers, hints through undo, the game in progress saved after
// every move, Continue on the landing screen, and the controller's wiring checked once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/saved_games.h"
#include "magic_square/ms_board.h"
#include "ms_fixture.h"

namespace tapgrid::magic_square {
namespace {

using testing::kPressTime;

// Plays whole games through taps and keys, then reads back the cells, the move label and the saved
// text, so that the history, the count and the saved game are checked against one another. The
// inherited fixture supplies the engine, the settings and the saved games. Tests that loop over
// cases open the play screen again on each pass to shed the earlier history. Undo and redo add to
// the move count just as entries do, while hints and refused steps leave it alone.
class MagicSquarePlayCoreTest : public testing::MagicSquareTest {
 protected:
  std::string savedText() const { return savedGames.getText(kGameId, ""); }
  bool hasSavedGame() const { return !savedText().empty(); }
  // A failed ASSERT in a helper returns from the helper alone, so the calling test carries on.
  // Half a second passes before the buttons are looked up.
  void openLanding() {
    ASSERT_TRUE(engine.start(kLandingScene));
    engine.advance(0.5);
  }
  std::string moves() const { return label("Label_Moves"); }
  // The board as the cells show it, row by row: the numbers, "-" for an empty cell and "*"
  // after a black (hinted) number.
  std::string shownBoard() const {
    // Reading the labels rather than the controller's grid makes this a check on the display as
    // well. A separator goes in only once the text has content, so the first number starts at
    // index 0, which the hint test relies on.
    std::string text;
    const int n = manager().getBoardSize();
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        if (!text.empty()) text += ' ';
        const std::string shows = cellLabel(r, c).text();
        text += shows.empty() ? "-" : shows;
        if (!cell(r, c).getIsTouchable()) text += '*';
      }
    }
    return text;
  }
};

TEST_F(MagicSquarePlayCoreTest, ThreeUndosAndThreeRedosWalkTheBoardsAndCountAMoveEach) {
  startPlay();
  // Indexed by the number of entries standing: undo k must show boards[3 - k] and redo k must show
  // boards[k].
  const std::vector<std::string> boards{"- - - - - - - - -", "4 - - - - - - - -",
                                        "4 - - - 9 - - - -", "4 - - - 9 - - - 2"};
  enter(0, 0, "4");
  enter(1, 1, "9");
  enter(2, 2, "2");
  EXPECT_EQ(shownBoard(), boards[3]);
  EXPECT_EQ(moves(), "Total Moves : 3");
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(moves(), "Total Moves : " + std::to_string(3 + undo));
  }
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapAndWait("Button_Redo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(redo)]);
    EXPECT_EQ(moves(), "Total Moves : " + std::to_string(6 + redo));
  }
  // The numbers used follow the board shown: the 4 can go elsewhere only after an undo.
  enter(0, 1, "4");
  EXPECT_EQ(label("Label_Error"), "Can not add this number. It is already used.");
  EXPECT_EQ(moves(), "Total Moves : 9");
}

// The count runs 0 after two refused steps, 1 for the 4, still 1 after a refused redo, 2 for the
// undo, still 2 after the second undo, and 3 for the 5.
TEST_F(MagicSquarePlayCoreTest, UndoAndRedoWithNothingToDoAreRefusedQuietly) {
  startPlay();
  tapAndWait("Button_Undo");
  tapAndWait("Button_Redo");
  EXPECT_EQ(moves(), "Total Moves : 0");
  EXPECT_FALSE(hasSavedGame()) << "a refused step saves nothing";
  enter(0, 0, "4");
  tapAndWait("Button_Redo");
  EXPECT_EQ(moves(), "Total Moves : 1");
  tapAndWait("Button_Undo");
  tapAndWait("Button_Undo");
  EXPECT_EQ(moves(), "Total Moves : 2");
  enter(1, 1, "5");  // a new entry: the undone 4 cannot come back
  tapAndWait("Button_Redo");
  EXPECT_EQ(shownBoard(), "- - - - 5 - - - -");
  EXPECT_EQ(moves(), "Total Moves : 3");
}

// One undo tells the two kinds apart. It takes back the latest move, so an action that is no move
// leaves the 4 as its target, while an action that is a move gets undone itself and the 4 stands.
TEST_F(MagicSquarePlayCoreTest, WhatIsAMoveAndWhatIsNot) {
  struct Case {
    const char* what;
    std::vector<const char*> taps;  // after entering 4 at the top left
    const char* boardAfterUndo;
  };
  const Case cases[] = {
      // Typing and a refused entry are no moves: the undo takes back the 4.
      {"typing", {"Cell_1_1", "Key_7"}, "- - - - - - - - -"},
      {"a refused entry", {"Cell_1_1", "Key_4", "Key_Ok"}, "- - - - - - - - -"},
      {"verify", {"Button_Verify"}, "- - - - - - - - -"},
      // An empty OK is a move of its own.
      {"an empty entry", {"Cell_0_0", "Key_Ok"}, "4 - - - - - - - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startPlay();
    enter(0, 0, "4");
    for (const char* name : c.taps) tapAndWait(name);
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownBoard(), c.boardAfterUndo);
  }
}

TEST_F(MagicSquarePlayCoreTest, AHintStaysWhenTheEntriesAroundItAreUndone) {
  startPlay();
  // 2 and 8 are the 3 x 3 solution's own numbers for these corners, so a hint placed elsewhere
  // cannot have used up the 8.
  enter(0, 0, "2");
  tapAndWait("Button_Hint");
  enter(2, 2, "8");
  const std::string hinted = shownBoard();
  ASSERT_NE(hinted.find('*'), std::string::npos);
  EXPECT_EQ(moves(), "Total Moves : 2") << "a hint is no move";
  tapAndWait("Button_Undo");
  tapAndWait("Button_Undo");
  EXPECT_EQ(manager().getHintCount(), 1);
  // The hint, with the two entries taken back around it.
  std::string hintOnly = hinted;
  // Editing single characters works because the first and last cells hold one digit each; a
  // two-digit number would need a longer cut.
  hintOnly[0] = '-';
  hintOnly.back() = '-';
  EXPECT_EQ(shownBoard(), hintOnly);
  tapAndWait("Button_Redo");
  tapAndWait("Button_Redo");
  EXPECT_EQ(shownBoard(), hinted);
  // Reset takes the hint and the history: nothing is left to undo.
  tapAndWait("Button_Reset");
  tapAndWait("Button_Undo");
  EXPECT_EQ(shownBoard(), "- - - - - - - - -");
  EXPECT_EQ(moves(), "Total Moves : 0");
}

TEST_F(MagicSquarePlayCoreTest, UndoClosesTheOpenKeyboardAndKeepsWhatWasTyped) {
  startPlay();
  enter(0, 0, "4");
  tapAndWait(cellName(1, 1));
  type("7");
  tapAndWait("Button_Undo");
  EXPECT_FALSE(shown("Keyboard"));
  EXPECT_FALSE(shown("Selection"));
  EXPECT_EQ(shownBoard(), "- - - - - - - - -");
  EXPECT_EQ(moves(), "Total Moves : 2");
  // The typed digits wait for the next OK, as after a hint or a reset.
  tapAndWait(cellName(2, 2));
  EXPECT_EQ(label("Label_Input"), "7");
  tapAndWait("Key_Ok");
  EXPECT_EQ(shownBoard(), "- - - - - - - - 7");
}

TEST_F(MagicSquarePlayCoreTest, KeysUndoAndRedo) {
  startPlay();
  enter(0, 0, "4");
  // Undo and redo keys alternate so that each one has a step to act on: the count runs 2, 3, 4, 5
  // and the board ends with the 4 back. A key that did nothing would leave the total short.
  for (const char* key : {"u", "Ctrl+y", "Ctrl+z", "Ctrl+Shift+z"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(engine.keyPress(key));
    engine.advance(kPressTime);
  }
  EXPECT_EQ(shownBoard(), "4 - - - - - - - -");
  EXPECT_EQ(moves(), "Total Moves : 5");
}

TEST_F(MagicSquarePlayCoreTest, RedoingTheLastNumberJudgesTheBoardAgain) {
  startPlay();
  enterSolution([](int, int) { return true; });
  ASSERT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(hasSavedGame()) << "a magic board is no game to continue";
  tapAndWait("Button_Undo");
  EXPECT_TRUE(shown("SuccessImage")) << "an undo leaves the picture";
  EXPECT_TRUE(hasSavedGame());
  tapAndWait("Button_Reset");
  // r + c > 0 holds for every cell but the top left, so the 2 entered next is the number that
  // completes the square.
  enterSolution([](int r, int c) { return r + c > 0; });
  enter(0, 0, "2");
  tapAndWait("Button_Undo");
  // Since an undo leaves the picture alone, the verify puts the failure picture up first. The
  // success picture after the redo can then come only from judging the board anew.
  tapAndWait("Button_Verify");
  ASSERT_TRUE(shown("FailureImage"));
  tapAndWait("Button_Redo");
  EXPECT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(hasSavedGame());
}

TEST_F(MagicSquarePlayCoreTest, EveryMoveIsSavedApartFromTheSettings) {
  startPlay(1);
  EXPECT_FALSE(hasSavedGame()) << "a fresh board is no game in progress";
  enter(0, 0, "16");
  enter(3, 3, "1");
  tapAndWait("Button_Undo");
  // Level index 1, three moves (two entries and an undo), the three boards in order, and position
  // 1, counted from 0, for the board on show. The board with the 1 in its last cell stays in the
  // list so that a redo can still reach it after loading.
  const SavedGame expected{1,
                           3,
                           {"- - - - - - - - - - - - - - - -", "16 - - - - - - - - - - - - - - -",
                            "16 - - - - - - - - - - - - - - 1"},
                           1};
  EXPECT_EQ(decodeSavedGame(savedText()), expected) << savedText();
  EXPECT_EQ(settings.entries().size(), 1u) << "only the level is a setting";
  tapAndWait("Button_Verify");
  EXPECT_TRUE(hasSavedGame()) << "a failed verify is not the end of the game";
}

TEST_F(MagicSquarePlayCoreTest, ContinueRestoresTheBoardMovesAndHistory) {
  startPlay(1);  // 4 x 4
  enter(0, 0, "16");
  tapAndWait("Button_Hint");
  enter(3, 3, "1");
  enter(1, 2, "7");
  tapAndWait("Button_Undo");
  const std::string board = shownBoard();
  tapAndWait(cellName(2, 2));
  type("3");
  tapAndWait("Button_Home");
  ASSERT_TRUE(shown("Button_Continue"));
  EXPECT_GT(object("Button_Continue").worldPosition().y, object("Button_Play").worldPosition().y);
  tapAndWait("Button_Continue");
  ASSERT_EQ(engine.sceneName(), kPlayScene);
  engine.advance(0.01);
  EXPECT_EQ(shownBoard(), board);
  EXPECT_EQ(manager().getHintCount(), 1);
  EXPECT_EQ(label("Label_Level"), "Level : 2");
  // Three entries and one undo make 4; neither the hint nor the unconfirmed 3 counts.
  EXPECT_EQ(moves(), "Total Moves : 4");
  for (const char* closed : {"Keyboard", "ErrorView", "MessageView", "Selection"}) {
    EXPECT_FALSE(shown(closed)) << closed;
  }
  tapAndWait(cellName(2, 2));
  EXPECT_EQ(label("Label_Input"), "") << "the keypad starts empty";
  // The redo shows that the boards ahead of the current one were restored too, not just the one on
  // show.
  tapAndWait("Button_Redo");
  EXPECT_EQ(cellLabel(1, 2).text(), "7");
  EXPECT_EQ(moves(), "Total Moves : 5");
}

TEST_F(MagicSquarePlayCoreTest, PlayStartsAfreshAndForgetsTheGameInProgress) {
  startPlay();
  enter(0, 0, "4");
  tapAndWait("Button_Home");
  tapAndWait("Button_Play");
  engine.advance(0.01);
  EXPECT_EQ(shownBoard(), "- - - - - - - - -");
  EXPECT_EQ(moves(), "Total Moves : 0");
  EXPECT_FALSE(hasSavedGame());
  tapAndWait("Button_Home");
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(MagicSquarePlayCoreTest, AMagicBoardResetAndTheLevelButtonsDropTheGame) {
  struct Case {
    const char* what;
    bool solve;
    const char* button;  // none: the board is solved
  };
  const Case cases[] = {
      {"solved", true, nullptr},
      {"reset", false, "Button_Reset"},
      {"next", false, "Button_Next"},
      {"previous", false, "Button_Previous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startPlay(0);
    if (c.solve) {
      enterSolution([](int, int) { return true; });
    } else {
      enter(0, 0, "4");
      // Checked before the tap, so that the missing game afterwards is the button's doing.
      EXPECT_TRUE(hasSavedGame());
      tapAndWait(c.button);
    }
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(MagicSquarePlayCoreTest, ContinueIsOnlyForTheStoredLevel) {
  startPlay(2);
  enter(0, 0, "4");
  // The game was saved at level index 2. With 3 stored there is no match and no button, but 7
  // reads back as 7 mod 5 = 2, so the comparison is on the level as read and not on the raw
  // integer.
  settings.setInt("MS_Level", 3);
  openLanding();
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
  settings.setInt("MS_Level", 7);  // read as level index 2 again
  openLanding();
  EXPECT_NE(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(MagicSquarePlayCoreTest, ASavedGameThatDoesNotFitIsSetAsideAndPlayStartsFresh) {
  // Board 0 has nine empty cells. Each case that appends one line supplies board 1, which "at 1"
  // makes the current one, so only that last line is wrong in those cases.
  const std::string head = "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard - - - - - - - - -\n";
  struct Case {
    const char* what;
    std::string text;
  };
  // The four hints 2 7 6 9 all match the solution's cells, which isolates the limit on their
  // number, while 4* clashes with the level's own 2 at the top left.
  const Case cases[] = {
      {"junk", "\x01\xff not a game"},
      {"another level", "tapgrid-game 1\nlevel 4\nmoves 1\nat 1\nboard -\nboard 1"},
      {"too few cells", head + "board 4 - - - - - - -"},
      {"too many cells", head + "board 4 - - - - - - - - -"},
      {"a number out of range", head + "board 10 - - - - - - - -"},
      {"zero", head + "board 0 - - - - - - - -"},
      {"a leading zero", head + "board 04 - - - - - - - -"},
      {"a repeated number", head + "board 4 4 - - - - - - -"},
      {"a hint that is not the level's", head + "board 4* - - - - - - - -"},
      {"more hints than the level gives", head + "board 2* 7* 6* 9* - - - - -"},
      {"a double space", head + "board 4  - - - - - - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savedGames.setText(kGameId, c.text);
    services.logLines.clear();
    resumePlay(0);
    EXPECT_EQ(shownBoard(), "- - - - - - - - -");
    EXPECT_EQ(moves(), "Total Moves : 0");
    ASSERT_EQ(services.logLines.size(), 1u);
    EXPECT_NE(services.logLines[0].find("set aside"), std::string::npos) << services.logLines[0];
    // The refused text is kept unchanged under a second key while the main one is emptied. Each
    // pass finds its own text there, so a newer refusal replaces the older one.
    EXPECT_EQ(savedGames.getText(std::string(kGameId) + ".set-aside", ""), c.text);
    EXPECT_FALSE(hasSavedGame());
  }
  // The same form with the level's own hint is taken up.
  savedGames.setText(kGameId, head + "board 2* 4 - - - - - - -");
  services.logLines.clear();
  resumePlay(0);
  EXPECT_TRUE(services.logLines.empty());
  EXPECT_EQ(shownBoard(), "2* 4 - - - - - - -");
}

TEST_F(MagicSquarePlayCoreTest, AControllerMissingAPartSaysSoOnceAndIgnoresRequests) {
  engine.registerScene(
      "Broken", [](Scene& scene) { scene.createObject("Manager").addComponent<MS_Manager>(); });
  ASSERT_TRUE(engine.start("Broken"));
  engine.advance(0.5);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "MS_Manager is not wired: its builder left out mainGrid, resultView, errorView, "
            "gameInfo, keyboardPlane, selectionMark; its buttons do nothing");
  MS_Manager& broken = *object("Manager").getComponent<MS_Manager>();
  EXPECT_FALSE(broken.wired());
  // None of these calls may count a move or log again; the line written at the start stays the
  // only one.
  for (const auto button : {MS_ButtonFunctionalties::undo, MS_ButtonFunctionalties::hint,
                            MS_ButtonFunctionalties::verify, MS_ButtonFunctionalties::reset}) {
    broken.ButtonCLicked(button);
  }
  broken.gridElementCLicked({0, 0}, -1);
  broken.numberSelectedFromKeyboard("1");
  EXPECT_EQ(broken.getTotalMoves(), 0);
  EXPECT_EQ(services.logLines.size(), 1u);
  startPlay();
  EXPECT_TRUE(manager().wired());
}

}  // namespace
}  // namespace tapgrid::magic_square
