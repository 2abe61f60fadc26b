// Undo and redo of marks and of the computer's answers, the match in progress saved after
// every move, Continue on the menu, saved matches set aside, and the controller's wiring.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/saved_games.h"
#include "tic_tac_toe/ttt_manager.h"
#include "tic_tac_toe/ttt_match_codec.h"
#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

using testing::kO;
using testing::kOTurn;
using testing::kPressTime;
using testing::kX;
using testing::kXTurn;

// Plays matches through taps, keys and simulated time, then checks three views of them: the
// symbols on the cells, the manager's history and the text in savedGames. The helpers turn the
// shown cells into one string such as X../.O./... so that a whole position is compared at once. A
// press acts only once kPressTime has passed, so a test must advance the engine before it looks.
// Matches are left and reopened by starting scenes on the same engine, while settings and
// savedGames outlive the scenes and carry the match across.
class TTT_PlayCoreTest : public testing::TicTacToeTest {
 protected:
  std::string savedText() const { return savedGames.getText(kGameId, ""); }
  bool hasSavedMatch() const { return !savedText().empty(); }
  // The board as its cells show it, rows from the top: 'X', 'O' or '.' per cell.
  std::string shownBoard() const {
    const int n = manager().getBoardSize();
    std::string rows;
    for (int r = 0; r < n; ++r) {
      if (r > 0) rows += '/';
      for (int c = 0; c < n; ++c) {
        const std::string shown = symbol(r, c);
        // Text that is neither player's symbol nor empty becomes '?', so a cell with unexpected
        // content fails a comparison instead of passing for an empty one.
        rows += shown == kX ? 'X' : shown == kO ? 'O' : shown.empty() ? '.' : '?';
      }
    }
    return rows;
  }
  // A fatal assertion in a helper ends only the helper. The calling test runs on after a failed
  // start, with the failure recorded.
  void openMenu() { ASSERT_TRUE(engine.start(kMenuScene)); }
  bool hasContinue() const { return engine.scene()->find("Button_Continue") != nullptr; }
  // The match scene again, as Continue or a new run loads it.
  void reopenMatch() { ASSERT_TRUE(engine.start(kMatchScene)); }
};

// Index k of boards and turns describes the match after k marks, so undo number u must land on
// index 3 - u and redo number r on index r. The click count follows the marks on the board and
// drops with each undo, whereas moves() only grows: 3 marks, 3 undos and 3 redos make 9.
TEST_F(TTT_PlayCoreTest, AgainstAFriendUndoAndRedoWalkTheMarksOneByOne) {
  startFriendMatch();
  const std::vector<std::string> boards{".../.../...", "X../.../...", "X../.O./...", "X.X/.O./..."};
  const std::vector<std::string> turns{kXTurn, kOTurn, kXTurn, kOTurn};
  play(0, 0);
  play(1, 1);
  play(0, 2);
  EXPECT_EQ(shownBoard(), boards[3]);
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(label("Label_Turn"), turns[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(manager().getTotalClicks(), 3 - undo);
  }
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapAndWait("Button_Redo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(redo)]);
    EXPECT_EQ(label("Label_Turn"), turns[static_cast<std::size_t>(redo)]);
  }
  EXPECT_EQ(manager().history()->moves(), 9) << "each mark, undo and redo is a move";
  EXPECT_EQ(engine.scene()->find("Label_Moves"), nullptr) << "the match shows no move count";
}

// Each snapshot is taken after X's mark and the computer's answer have both landed, so one undo
// must step back a whole snapshot. As the answers are random, a redo that matches its snapshot
// shows that the recorded answer returns and no new one is drawn.
TEST_F(TTT_PlayCoreTest, AgainstTheComputerOneUndoTakesBackTheMarkAndItsAnswer) {
  startMatch(4);  // 7 x 7: the answers to the first moves are drawn at random
  std::vector<std::string> boards{shownBoard()};
  for (const auto& [row, column] : {std::pair{3, 3}, {0, 1}, {5, 2}}) {
    play(row, column);
    boards.push_back(shownBoard());
    // The snapshots include the empty start, so their number less one is the turns played. The
    // equality also shows that each of X's presses landed, which fails if an earlier answer had
    // already taken the cell.
    EXPECT_EQ(marksOf(0), static_cast<int>(boards.size()) - 1);
    EXPECT_EQ(marksOf(1), marksOf(0));
  }
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(label("Label_Turn"), kXTurn);
  }
  tapAndWait("Button_Undo");
  EXPECT_EQ(shownBoard(), boards[0]) << "nothing left to take back";
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapAndWait("Button_Redo");
    EXPECT_EQ(shownBoard(), boards[static_cast<std::size_t>(redo)]) << "the same answer";
    EXPECT_EQ(label("Label_Turn"), kXTurn);
  }
  ASSERT_NE(manager().history(), nullptr);
  // The empty start and three turns make 4 boards. Storing marks and answers separately would make
  // 7.
  EXPECT_EQ(manager().history()->history().boards().size(), 4u) << "a mark and its answer are one";
}

// Only a request that changes the board counts as a move. Undo and redo on a fresh match leave the
// counter at 0 and write no saved match, because a save follows a move and not a press.
TEST_F(TTT_PlayCoreTest, UndoAndRedoWithNothingToDoChangeAndSaveNothing) {
  startFriendMatch();
  tapAndWait("Button_Undo");
  tapAndWait("Button_Redo");
  EXPECT_EQ(manager().history()->moves(), 0);
  EXPECT_FALSE(hasSavedMatch());
  play(1, 1);
  tapAndWait("Button_Redo");
  EXPECT_EQ(manager().history()->moves(), 1);
  tapAndWait("Button_Undo");
  play(0, 0);  // a new mark: the undone one cannot come back
  tapAndWait("Button_Redo");
  EXPECT_EQ(shownBoard(), "X../.../...");
  // The mark at 1,1, its undo and the mark at 0,0 are the three moves. Neither redo counts, since
  // nothing lay ahead in the history either time.
  EXPECT_EQ(manager().history()->moves(), 3);
}

TEST_F(TTT_PlayCoreTest, ADecidedMatchRefusesUndoAndRedoAndIsNoMatchToContinue) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;
    const char* headline;
  };
  // The win fills row 0 with X on the fifth mark. The draw fills all nine cells as XOX, XOX, OXO,
  // with no line complete before or at the last mark.
  const Case cases[] = {
      {"a win", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, "W I N N E R !"},
      {"a draw", {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {1, 2}, {2, 2}, {2, 1}}, "DRAW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startFriendMatch();
    for (const auto& [row, column] : c.moves) play(row, column);
    const std::string decided = shownBoard();
    EXPECT_FALSE(hasSavedMatch());
    tapAndWait("Button_Undo");  // during the highlight of a win
    engine.advance(1.0);
    ASSERT_TRUE(shown("MatchResult"));
    for (const char* button : {"Button_Undo", "Button_Redo", "Button_Undo"}) tapAndWait(button);
    EXPECT_EQ(label("Label_Result"), c.headline);
    EXPECT_TRUE(shown("MatchResult"));
    // The click count still equals the marks played, so none of the undo presses took one back,
    // whether made during the highlight or with the result showing.
    EXPECT_EQ(manager().getTotalClicks(), static_cast<int>(c.moves.size()));
    EXPECT_EQ(shownBoard().size(), decided.size());
    EXPECT_FALSE(hasSavedMatch());
    tapAndWait("Button_Reset");
    EXPECT_EQ(shownBoard(), ".../.../...");
    tapAndWait("Button_Undo");
    EXPECT_EQ(shownBoard(), ".../.../...") << "reset empties the history";
  }
}

TEST_F(TTT_PlayCoreTest, AnUndoDuringAPressMeetsTheBoardAsItIsWhenEachActs) {
  startMatch();
  // The mark and the computer's answer come together at 0.2 s; the undo at 0.3 s takes
  // both back.
  tapCell(1, 1);
  engine.advance(0.1);
  tap("Button_Undo");
  // Stops one millisecond before the cell's press acts, so the next small step pins the moment at
  // which the mark appears. The undo was tapped 0.1 s after the cell and therefore acts 0.1 s
  // after it.
  engine.advance(kPressTime - 0.1 - 0.001);
  EXPECT_EQ(marksOf(0) + marksOf(1), 0);
  engine.advance(0.001);
  EXPECT_EQ(marksOf(0), 1);
  EXPECT_EQ(marksOf(1), 1);
  engine.advance(0.1);
  EXPECT_EQ(marksOf(0) + marksOf(1), 0);
  EXPECT_EQ(label("Label_Turn"), kXTurn);

  // The other way round: the undo acts first, then the cell's press, which plays on the
  // board the undo left, and the computer answers that.
  play(1, 1);
  const TTT_Board answered = manager().board();
  tap("Button_Undo");
  engine.advance(0.1);
  tapCell(1, 1);  // held by X until the undo acts: no press
  tapCell(0, 0);
  engine.advance(0.1);
  EXPECT_EQ(marksOf(0) + marksOf(1), 0) << "undone at 0.2 s";
  engine.advance(0.1);
  EXPECT_EQ(valueAt(1, 1), -1);
  EXPECT_EQ(valueAt(0, 0), 0);
  EXPECT_EQ(marksOf(1), 1);
  EXPECT_NE(manager().board(), answered);
  // The board at 0,0 replaced the undone turn at 1,1, which leaves the empty start and one turn.
  // Had the undone turn been kept, there would be three boards.
  EXPECT_EQ(manager().history()->history().boards().size(), 2u);
}

TEST_F(TTT_PlayCoreTest, KeysUndoAndRedo) {
  startFriendMatch();
  play(0, 0);
  play(2, 2);
  struct Step {
    const char* key;
    const char* board;
  };
  // The steps run in sequence, each from the board the previous one left, starting at X../.../..O.
  // Reordering or removing a row changes what the later rows must expect.
  const Step steps[] = {{"u", "X../.../..."},
                        {"Ctrl+z", ".../.../..."},
                        {"Ctrl+y", "X../.../..."},
                        {"Ctrl+Shift+z", "X../.../..O"},
                        {"Ctrl+z", "X../.../..."}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    EXPECT_TRUE(engine.keyPress(step.key));
    engine.advance(kPressTime);
    EXPECT_EQ(shownBoard(), step.board);
  }
}

TEST_F(TTT_PlayCoreTest, EveryMoveIsSavedApartFromTheSettings) {
  startFriendMatch(1);
  EXPECT_FALSE(hasSavedMatch()) << "an empty board is no match in progress";
  play(0, 0);
  play(3, 3);
  tapAndWait("Button_Undo");
  // Level 1 is the 4 x 4 board. Two marks and an undo make 3 moves, yet all three boards stay
  // saved, with the position at index 1 so that the last one can be redone. The letter before the
  // cells is the player to move: X on the empty board, O after one mark.
  const SavedGame expected{1,
                           3,
                           {"friend X ..../..../..../....", "friend O X.../..../..../....",
                            "friend X X.../..../..../...O"},
                           1};
  EXPECT_EQ(decodeSavedGame(savedText()), expected) << savedText();
  startMatch(0, 1);
  play(1, 1);
  const std::optional<SavedGame> saved = decodeSavedGame(savedText());
  ASSERT_TRUE(saved) << savedText();
  ASSERT_EQ(saved->boards.size(), 2u) << savedText();
  EXPECT_EQ(saved->boards[0], "computer X .../.../...");
  // The answer's cell is drawn at random, so only the 11 characters of the prefix are compared. X
  // being on turn again after X's own mark means that the answer is already part of this board; a
  // board saved before it would name O.
  EXPECT_EQ(saved->boards[1].substr(0, 11), "computer X ") << "the reply is in the same step";
  EXPECT_EQ(settings.entries().size(), 2u) << "only the level and the opponent are settings";
}

TEST_F(TTT_PlayCoreTest, ContinueRestoresTheMatchExactly) {
  for (const int opponent : {-1, 1}) {
    SCOPED_TRACE(opponent == 1 ? "against the computer" : "against a friend");
    startMatch(2, opponent);
    // Cells the computer does not answer with in this seeded match.
    play(0, 0);
    play(0, 1);
    play(1, 0);
    const int marksAMove = opponent == 1 ? 2 : 1;
    // Confirms that all three presses landed before anything is compared: 3 marks against a
    // friend, 6 against the computer. If the seed or the rules for answers change and a listed
    // cell is taken, the test stops here.
    ASSERT_EQ(manager().getTotalClicks(), 3 * marksAMove);
    tapAndWait("Button_Undo");
    const std::string board = shownBoard();
    const std::string turn = label("Label_Turn");
    // The state is captured after the undo, so the restored match must come back in the middle of
    // its history with one turn still ahead, not at its latest board.
    const MatchState match = manager().match();
    tapAndWait("Button_Home");
    ASSERT_EQ(engine.sceneName(), kMenuScene);
    ASSERT_TRUE(shown("Button_Continue"));
    EXPECT_EQ(object("Button_Continue").parent(), &object("Panel_Options"));
    EXPECT_EQ(object("Button_Continue").getComponent<TextLabel>()->text(), "Continue");
    EXPECT_GT(object("Button_Continue").worldPosition().y, object("Button_Play").worldPosition().y);
    tap("Button_Continue");
    // Continue loads the match 0.3 s after the tap. Checking at 0.299 s and again a millisecond
    // later pins that delay from both sides.
    engine.advance(0.299);
    EXPECT_EQ(engine.sceneName(), kMenuScene);
    engine.advance(0.001);
    ASSERT_EQ(engine.sceneName(), kMatchScene);
    EXPECT_EQ(shownBoard(), board);
    EXPECT_EQ(label("Label_Turn"), turn);
    EXPECT_EQ(manager().match(), match);
    EXPECT_EQ(manager().getComputerPlayerNum(), opponent);
    // Three turns and one undo make 4, so the move counter is restored with the boards. Continuing
    // is not itself counted as a move.
    EXPECT_EQ(manager().history()->moves(), 4);
    EXPECT_FALSE(shown("MatchResult"));
    tapAndWait("Button_Redo");
    EXPECT_EQ(manager().getTotalClicks(), 3 * marksAMove) << "the history came back too";
    // The redo went back to the third turn, so two undos leave the first: one mark against a
    // friend, two against the computer.
    tapAndWait("Button_Undo");
    tapAndWait("Button_Undo");
    EXPECT_EQ(manager().getTotalClicks(), marksAMove);
  }
}

TEST_F(TTT_PlayCoreTest, ContinueShowsOnTheFirstPanelForTheStoredLevelAndOpponentOnly) {
  startFriendMatch(2);
  play(0, 0);
  openMenu();
  ASSERT_TRUE(hasContinue());
  tapAndWait("Button_Play", 0.3);
  EXPECT_FALSE(shown("Button_Continue")) << "only on the options panel";
  EXPECT_TRUE(hasSavedMatch()) << "Play alone starts no match yet";
  struct Case {
    const char* what;
    int level;
    int opponent;
    bool continues;
  };
  // Only the settings differ between rows; the saved level 2 friend match stays the same. A stored
  // 7 still fits because levels are compared after reduction, and 7 modulo 5 is 2. The menu is
  // started again for each row, since the button is decided when the scene is built.
  const Case cases[] = {{"the same", 2, -1, true},
                        {"the same level stored as 7", 7, -1, true},
                        {"another level", 3, -1, false},
                        {"the computer", 2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.setInt("TTT_Level", c.level);
    settings.setInt("isOpponentComputer", c.opponent);
    openMenu();
    EXPECT_EQ(hasContinue(), c.continues);
  }
  EXPECT_TRUE(hasSavedMatch()) << "the menu only looks";
}

// The size 4 board against a friend is level 1, exactly what the saved match was played on. The
// settings therefore still fit it, so the match can only have gone because a level was chosen, not
// because of a mismatch.
TEST_F(TTT_PlayCoreTest, ChoosingALevelStartsAfreshAndDropsTheMatchInProgress) {
  startFriendMatch(1);
  play(0, 0);
  tapAndWait("Button_Home");
  tapAndWait("Button_Play", 0.3);
  tapAndWait("Button_Friend");
  tapAndWait("Button_Size_4", 0.3);
  ASSERT_EQ(engine.sceneName(), kMatchScene);
  EXPECT_EQ(marksOf(0) + marksOf(1), 0);
  EXPECT_FALSE(hasSavedMatch());
  tapAndWait("Button_Home");
  EXPECT_FALSE(hasContinue());
}

TEST_F(TTT_PlayCoreTest, ResetNextAndADecidedMatchDropTheMatchInProgress) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;
    const char* button;  // none: the match is decided
  };
  const Case cases[] = {
      {"won", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, nullptr},
      {"reset", {{0, 0}}, "Button_Reset"},
      {"next", {{0, 0}}, "Button_Next"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startFriendMatch();
    for (const auto& [row, column] : c.moves) play(row, column);
    // Rows with a button first prove that a match was saved, so that its absence afterwards is the
    // button's doing. The won row cannot check this, as its last mark has already removed the
    // save.
    if (c.button != nullptr) {
      EXPECT_TRUE(hasSavedMatch());
      tapAndWait(c.button);
    }
    EXPECT_FALSE(hasSavedMatch());
  }
}

TEST_F(TTT_PlayCoreTest, ASavedMatchThatDoesNotFitIsSetAsideAndAFreshOneStarts) {
  // A well-formed start: level 0, one move, position 1 and the empty opening board. Position 1
  // needs a second board, which each row that uses this text supplies.
  const std::string head = "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard friend X .../.../...\n";
  struct Case {
    const char* what;
    std::string text;
  };
  // Each row breaks a different rule. Some boards are plausible alone and fail only against their
  // neighbour: X../O../... has matching counts and the right turn, but a friend's move adds one
  // mark, not two. Likewise .X./O../... holds one mark more than X../.../... and still fails,
  // because the X at 0,0 has vanished.
  const Case cases[] = {
      {"junk", "\x01\xff not a match"},
      {"another level", "tapgrid-game 1\nlevel 3\nmoves 0\nat 0\nboard friend X .../.../..."},
      {"another size", head + "board friend O X.../..../..../...."},
      {"the computer's match", head + "board computer X X../.O./..."},
      {"a mark that is no player", head + "board friend O X../.Z./..."},
      {"X two ahead", head + "board friend O XX./.../..."},
      {"the wrong turn", head + "board friend X X../.../..."},
      {"a decided board",
       "tapgrid-game 1\nlevel 0\nmoves 5\nat 1\nboard friend X .../.../...\n"
       "board friend O XXX/OO./..."},
      {"two marks in one friend's move", head + "board friend X X../O../..."},
      {"a mark taken back between boards",
       "tapgrid-game 1\nlevel 0\nmoves 2\nat 2\nboard friend X .../.../...\n"
       "board friend O X../.../...\nboard friend X .X./O../..."},
      {"a first board with marks",
       "tapgrid-game 1\nlevel 0\nmoves 0\nat 0\n"
       "board friend O X../.../..."},
      {"a trailing space", head + "board friend O X../.../... "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.setInt("TTT_Level", 0);
    settings.setInt("isOpponentComputer", -1);
    savedGames.setText(kGameId, c.text);
    openMenu();
    EXPECT_FALSE(hasContinue());
    // Cleared after the menu has looked at the text, so that the single line counted below comes
    // from opening the match.
    services.logLines.clear();
    reopenMatch();
    EXPECT_EQ(shownBoard(), ".../.../...");
    EXPECT_EQ(label("Label_Turn"), kXTurn);
    ASSERT_EQ(services.logLines.size(), 1u);
    EXPECT_NE(services.logLines[0].find("set aside"), std::string::npos) << services.logLines[0];
    // The rejected text is kept unchanged under a second key and the game's own key is emptied, so
    // a later start does not meet the same text again.
    EXPECT_EQ(savedGames.getText(std::string(kGameId) + ".set-aside", ""), c.text);
    EXPECT_FALSE(hasSavedMatch());
  }
}

TEST_F(TTT_PlayCoreTest, AControllerMissingAPartSaysSoOnceAndIgnoresRequests) {
  // This scene holds a manager and none of the parts it works with, which is the state a scene
  // builder leaves behind when it forgets to connect them.
  engine.registerScene("Broken", [](Scene& scene) {
    GameObject& manager = scene.createObject("Manager");
    manager.setTag("Manager");
    manager.addComponent<TTT_Manager>();
  });
  ASSERT_TRUE(engine.start("Broken"));
  engine.advance(0.5);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "TTT_Manager is not wired: its builder left out ttt_MainGrid, gameInfo, messageBg; "
            "its buttons do nothing");
  TTT_Manager& broken = manager();
  EXPECT_FALSE(broken.wired());
  broken.gridElementCLicked(MyPosTuple(0, 0));
  for (const TTT_Button_Enum button :
       {TTT_Button_Enum::undo, TTT_Button_Enum::redo, TTT_Button_Enum::reset, TTT_Button_Enum::next,
        TTT_Button_Enum::home}) {
    broken.ButtonCLicked(button);
  }
  engine.advance(0.5);
  // The home request would have left this scene had it been obeyed. Together with the zero clicks,
  // the empty settings and the unchanged log, this shows that the requests had no effect and were
  // not reported one by one.
  EXPECT_EQ(engine.sceneName(), "Broken");
  EXPECT_EQ(broken.getTotalClicks(), 0);
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_EQ(services.logLines.size(), 1u);
  startMatch();
  // The manager is looked up again because starting the match replaced the scene that the earlier
  // reference belongs to.
  EXPECT_TRUE(manager().wired());
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
