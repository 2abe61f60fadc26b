// Undo and redo of entries, hints that outlive an undo, the game in progress saved after
// every move, Continue on the landing screen, and the controller's wiring checked once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/saved_games.h"
#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_rules.h"
#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

using testing::kPressTime;

// Drives the play scene through taps and keys and checks its undo history, its hints and the game
// it saves. The tests read one game from three sides: the digit pictures the cells draw, the
// values the board holds, and the text kept in savedGames. Usually a test starts a level, makes
// entries through the picker, and then undoes, redoes, leaves or resets, so the order of its calls
// decides what the history holds. The stores and the engine live for the whole test, so loops over
// cases start the scene again and meet whatever the round before left in the stores.
class SudokuPlayCoreTest : public testing::SudokuTest {
 protected:
  std::string savedText() const { return savedGames.getText(kGameId, ""); }
  bool hasSavedGame() const { return !savedText().empty(); }
  // ASSERT_TRUE returns only from this helper, so after a failed start the calling test still goes
  // on to its next line.
  void openLanding() {
    ASSERT_TRUE(engine.start(kLandingScene));
    engine.advance(0.5);
  }
  // What the player sees: each cell's digit picture as a digit, -1 for none.
  Grid shownDigits() const {
    // Works from the pictures alone, so holding the result against board() catches a cell that
    // draws something other than its value. A picture that is none of the nine digits reads as -1
    // too.
    Grid digits{};
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const auto picture = cellPicture(r, c);
        digits[r][c] = -1;
        for (int d = 1; d <= 9; ++d) {
          if (picture == looks::digitPicture(d)) digits[r][c] = d;
        }
      }
    }
    return digits;
  }
  std::vector<std::string> infoLabels() const {
    return {label("Label_Level"), label("Label_Moves")};
  }
};

// Level index 0: [0, 0], [0, 1] and [0, 2] are open (answer 2, 3, 7); [0, 3] is a given 1.

TEST_F(SudokuPlayCoreTest, ThreeUndosAndThreeRedosWalkTheBoardsAndCountAMoveEach) {
  startPlay();
  // boards[k] is the picture after k entries, with boards[0] the untouched problem; undo and redo
  // are later checked as steps along this list.
  std::vector<Grid> boards{shownDigits()};
  // The last entry clears the cell the first one filled, with another cell in between, so undo has
  // to bring back a 5 and follow the order of entries, not of cells.
  const struct {
    int row, column;
    const char* option;
  } entries[] = {{0, 0, "5"}, {4, 3, "6"}, {0, 0, "Clear"}};
  for (const auto& e : entries) {
    enter(e.row, e.column, e.option);
    boards.push_back(shownDigits());
  }
  // Without a visible change at each entry, the comparisons below would pass even if undo did
  // nothing.
  ASSERT_NE(boards[1], boards[0]);
  ASSERT_NE(boards[2], boards[1]);
  ASSERT_NE(boards[3], boards[2]);
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    // Undo 1 lands on boards[2], undo 3 on boards[0]. Each undo adds a move to the 3 entries, so
    // the count runs 4, 5, 6.
    EXPECT_EQ(shownDigits(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(board(), shownDigits());
    EXPECT_EQ(label("Label_Moves"), "Moves : " + std::to_string(3 + undo));
  }
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapAndWait("Button_Redo");
    // Redo walks the same list forward: redo 1 shows boards[1] at move 7, redo 3 shows boards[3]
    // at move 9.
    EXPECT_EQ(shownDigits(), boards[static_cast<std::size_t>(redo)]);
    EXPECT_EQ(label("Label_Moves"), "Moves : " + std::to_string(6 + redo));
  }
  EXPECT_TRUE(cell(0, 0).getIsClickable()) << "an undone entry leaves its cell open";
  EXPECT_EQ(cellMaterial(4, 3), looks::kOpenCellMaterial);
}

TEST_F(SudokuPlayCoreTest, UndoAndRedoWithNothingToDoAreRefusedQuietly) {
  startPlay();
  tapAndWait("Button_Undo");
  tapAndWait("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  // A refused undo or redo must not count as a move, and must not save an untouched board as a
  // game in progress either.
  EXPECT_FALSE(hasSavedGame());
  enter(0, 0, "5");
  tapAndWait("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  tapAndWait("Button_Undo");
  // The first undo takes back the 5 and is move 2; this second one finds an empty history, so the
  // count stays at 2.
  tapAndWait("Button_Undo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 2");
  enter(0, 1, "4");  // a new entry: the undone one cannot come back
  tapAndWait("Button_Redo");
  // The 4 replaced the undone 5 as the future of the game, so this redo is refused: [0, 0] stays
  // empty and the count stays at 3.
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_EQ(board()[0][1], 4);
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
}

TEST_F(SudokuPlayCoreTest, ResetAndALevelChangeLeaveNothingToUndoOrRedo) {
  for (const char* button : {"Button_Reset", "Button_Next"}) {
    SCOPED_TRACE(button);
    startPlay(0);
    enter(0, 0, "5");
    enter(0, 1, "4");
    // Leaves one entry to undo and one to redo, so the button has to drop both directions of the
    // history.
    tapAndWait("Button_Undo");
    tapAndWait(button);
    // Taken after the button, so it is the problem of level 0 after a reset and that of the next
    // level after Button_Next.
    const Grid fresh = board();
    tapAndWait("Button_Undo");
    tapAndWait("Button_Redo");
    EXPECT_EQ(board(), fresh);
    EXPECT_EQ(label("Label_Moves"), "Moves : 0");
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(SudokuPlayCoreTest, TheMoveStackHoldsTheEntriesUndoTakesBack) {
  startPlay();
  enter(0, 0, "5");
  enter(4, 3, "6");
  EXPECT_EQ(manager().getMoveStack().getTotalElements(), 2u);
  tapAndWait("Button_Undo");
  const auto stack = manager().getMoveStack();
  ASSERT_EQ(stack.getTotalElements(), 1u);
  // Positions hold the row in x and the column in y. Undo removed [4, 3] from the top, which
  // leaves [0, 0] as the last element; redo puts [4, 3] back.
  EXPECT_EQ(stack.getLastElement()->x(), 0);
  EXPECT_EQ(stack.getLastElement()->y(), 0);
  tapAndWait("Button_Redo");
  EXPECT_EQ(manager().getMoveStack().getLastElement()->x(), 4);
}

TEST_F(SudokuPlayCoreTest, AHintIsNoMoveAndStaysWhenTheEntriesAroundItAreUndone) {
  startPlay();
  // These two entries are older than the hint. Undoing them must not bring back a board from
  // before it, or the 2 in [0, 0] would vanish.
  enter(0, 1, "4");
  enter(0, 1, "Clear");
  tapAndWait("Button_Hint");  // the first empty cell, [0, 0], gets the answer's 2
  enter(0, 2, "7");
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
  // The undos take back the 7, then the Clear, then the 4, as moves 4, 5 and 6. The hinted cell
  // must keep its value, picture, material and lock after each one.
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapAndWait("Button_Undo");
    EXPECT_EQ(board()[0][0], 2);
    EXPECT_EQ(cellPicture(0, 0), looks::digitPicture(2));
    EXPECT_EQ(cellMaterial(0, 0), looks::kPrefilledCellMaterial);
    EXPECT_FALSE(cell(0, 0).getIsClickable());
  }
  EXPECT_EQ(board()[0][1], -1);
  EXPECT_EQ(board()[0][2], -1);
  tapAndWait("Button_Undo");
  EXPECT_EQ(label("Label_Moves"), "Moves : 6") << "nothing left to undo: the hint is no move";
}

TEST_F(SudokuPlayCoreTest, UndoClosesThePickerAndLeavesTheVerifyPicture) {
  startPlay();
  enter(0, 0, "5");
  // One entry is far from the answer, so verify shows the failure picture; the picker is then
  // opened over another cell to give undo both things to meet.
  tapAndWait("Button_Verify");
  tapAndWait(cellName(0, 1));
  ASSERT_TRUE(shown("NumberPicker"));
  tapAndWait("Button_Undo");
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_FALSE(shown("Selection"));
  EXPECT_TRUE(shown("FailureImage")) << "only reset hides the message";
}

TEST_F(SudokuPlayCoreTest, KeysUndoAndRedo) {
  startPlay();
  enter(0, 0, "5");
  // Undo and redo alternate, two keys for each: the 5 goes, returns, goes and returns. With the
  // entry itself that makes 5 moves.
  for (const char* key : {"u", "Ctrl+y", "Ctrl+z", "Ctrl+Shift+z"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(engine.keyPress(key));
    // Lets the press of one key run out before the next key comes.
    engine.advance(kPressTime);
  }
  EXPECT_EQ(board()[0][0], 5);
  EXPECT_EQ(label("Label_Moves"), "Moves : 5");
}

TEST_F(SudokuPlayCoreTest, EveryMoveIsSavedApartFromTheSettings) {
  startPlay(1);
  EXPECT_FALSE(hasSavedGame()) << "a fresh board is no game in progress";
  const SudokuBoard start = boardOfProblem(problemOf(1));
  // Finds the first open cell in reading order, so the test needs no knowledge of this level's
  // givens: k = 13 would be row 1, column 4. The last return is reached only if no cell is open.
  const MyPosTuple first = [&] {
    for (int k = 0; k < 81; ++k) {
      if (start.kinds[k / 9][k % 9] == CellKind::open) return MyPosTuple(k / 9, k % 9);
    }
    return MyPosTuple(0, 0);
  }();
  enter(first.x(), first.y(), "9");
  enter(first.x(), first.y(), "8");
  tapAndWait("Button_Undo");
  const SudokuBoard nine = withEntry(start, first, 9);
  // Level index 1; 3 moves, for two entries and one undo; three boards, the undone 8 among them so
  // that it can still be redone; and position 1, the board with the 9.
  const SavedGame expected{1,
                           3,
                           {encodeSudokuBoard(start), encodeSudokuBoard(nine),
                            encodeSudokuBoard(withEntry(nine, first, 8))},
                           1};
  EXPECT_EQ(decodeSavedGame(savedText()), expected) << savedText();
  EXPECT_EQ(settings.entries().size(), 1u) << "only the level is a setting";
  tapAndWait("Button_Verify");
  EXPECT_TRUE(hasSavedGame()) << "a failed verify is not the end of the game";
}

TEST_F(SudokuPlayCoreTest, ContinueRestoresTheBoardMovesAndHistory) {
  startPlay(2);
  enter(0, 2, "5");
  enter(1, 0, "1");
  enter(4, 4, "3");
  // The undone 3 in [4, 4] is left waiting for redo, and the hint after it must not throw that
  // away. Three entries and one undo make 4 moves.
  tapAndWait("Button_Undo");
  tapAndWait("Button_Hint");
  const Grid left = board();
  tapAndWait(cellName(8, 8));  // the picker open when the player leaves
  tapAndWait("Button_Home");
  EXPECT_TRUE(shown("Button_Continue"));
  EXPECT_EQ(object("Button_Continue").getComponent<TextLabel>()->text(), "Continue");
  EXPECT_GT(object("Button_Continue").worldPosition().y, object("Button_Play").worldPosition().y);
  tapAndWait("Button_Continue", 0.15);
  ASSERT_EQ(engine.sceneName(), kPlayScene);
  EXPECT_EQ(board(), left);
  EXPECT_EQ(shownDigits(), left);
  EXPECT_EQ(infoLabels(), (std::vector<std::string>{"Level : 3", "Moves : 4"}));
  EXPECT_FALSE(shown("NumberPicker")) << "the picker starts closed";
  EXPECT_FALSE(shown("MessageView"));
  EXPECT_FALSE(cell(0, 0).getIsClickable()) << "[0, 0] was hinted";
  // The redo half of the history was saved as well: the 3 comes back as move 5.
  tapAndWait("Button_Redo");
  EXPECT_EQ(board()[4][4], 3);
  EXPECT_EQ(label("Label_Moves"), "Moves : 5");
}

TEST_F(SudokuPlayCoreTest, PlayStartsAfreshAndForgetsTheGameInProgress) {
  startPlay();
  enter(0, 0, "5");
  tapAndWait("Button_Home");
  tapAndWait("Button_Play", 0.15);
  EXPECT_EQ(board(), problemOf(0));
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  EXPECT_FALSE(hasSavedGame());
  tapAndWait("Button_Home");
  // Looked up with find, because object() and shown() abort the test when there is no such object.
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(SudokuPlayCoreTest, ASolvedBoardResetAndTheLevelButtonsDropTheGame) {
  const Grid problem = problemOf(0);
  const Grid answer = answerOf(0);
  const auto solve = [&] {
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        // Only the empty cells are entered, since givens take no taps.
        if (problem[r][c] == -1) enter(r, c, std::to_string(answer[r][c]));
      }
    }
  };
  struct Case {
    const char* what;
    const char* button;  // none: the board is solved
  };
  const Case cases[] = {{"solved", nullptr},
                        {"reset", "Button_Reset"},
                        {"next", "Button_Next"},
                        {"previous", "Button_Previous"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from level 0 each round matters because Next and Previous store another level,
    // while solve() and the cell [0, 0] belong to this one.
    startPlay(0);
    if (c.button == nullptr) {
      solve();
    } else {
      enter(0, 0, "5");
      // Makes sure there is a game to drop; otherwise the check after the tap would prove nothing.
      EXPECT_TRUE(hasSavedGame());
      tapAndWait(c.button);
    }
    EXPECT_FALSE(hasSavedGame());
  }
  // Undoing the last digit of the solution makes it a game in progress again; redoing it
  // solves it again.
  startPlay(0);
  solve();
  tapAndWait("Button_Undo");
  EXPECT_TRUE(hasSavedGame());
  tapAndWait("Button_Redo");
  EXPECT_FALSE(hasSavedGame());
  tapAndWait("Button_Verify");
  EXPECT_TRUE(shown("SuccessImage"));
}

TEST_F(SudokuPlayCoreTest, ContinueIsOnlyForTheStoredLevel) {
  startPlay(2);
  enter(0, 2, "5");
  storeLevel(3);
  openLanding();
  EXPECT_EQ(engine.scene()->find("Button_Continue"), nullptr);
  // The game was only passed over while the stored level was 3, not deleted, so going back to
  // level 2 offers it again.
  storeLevel(2);
  openLanding();
  EXPECT_NE(engine.scene()->find("Button_Continue"), nullptr);
}

TEST_F(SudokuPlayCoreTest, AHandEditedLevelAboveTheBankKeepsItsGame) {
  // The stored 12 and the played 9 differ, and the label still counts from the stored one.
  // Matching the saved game against the wrong one of the two would lose it.
  startPlay(12);  // plays level index 9
  enter(0, 1, "2");
  openLanding();
  ASSERT_NE(engine.scene()->find("Button_Continue"), nullptr);
  tapAndWait("Button_Continue", 0.15);
  EXPECT_EQ(label("Label_Level"), "Level : 13");
  EXPECT_EQ(board()[0][1], 2);
}

TEST_F(SudokuPlayCoreTest, ASavedGameThatDoesNotFitIsSetAsideAndPlayStartsFresh) {
  const std::string start = encodeSudokuBoard(boardOfProblem(problemOf(0)));
  // Everything around the board is well formed: one move, two equal boards and the position on the
  // second. A refusal can then only come from the level or the board text under test.
  const auto game = [](const std::string& level, const std::string& board) {
    return "tapgrid-game 1\nlevel " + level + "\nmoves 1\nat 1\nboard " + board + "\nboard " +
           board;
  };
  // The board text starts with one character per cell in reading order, so offset 3 is [0, 3].
  const auto changed = [&start](std::size_t at, const std::string& with) {
    std::string text = start;
    return text.replace(at, 1, with);
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"junk", "\x01\xff not a game"},
      {"another level", game("5", start)},
      {"a given changed", changed(3, "4")},  // [0, 3] is a given 1
      {"a given emptied", changed(3, ".")},
      {"a given hinted", changed(3, "*")},
      {"a digit out of range", changed(0, "0")},
      {"a letter", changed(0, "x")},
      {"a short board", start.substr(0, 80)},
      {"a long board", start + "."},
      {"an entry off the board", start + " 9,0"},
      {"an entry on a given", start + " 0,3"},
      {"a broken entry", start + " 0;0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Junk and complete games go in as they are; a bare board text is first wrapped as a game of
    // level 0, the level being played.
    const std::string text =
        c.text.rfind("tapgrid-game", 0) == 0 || c.text[0] == '\x01' ? c.text : game("0", c.text);
    savedGames.setText(kGameId, text);
    // The services are shared by all cases, so old lines must go for the count below to cover this
    // start alone.
    services.logLines.clear();
    startPlay(0);
    EXPECT_EQ(board(), problemOf(0));
    EXPECT_EQ(label("Label_Moves"), "Moves : 0");
    std::vector<std::string> setAside;
    for (const std::string& line : services.logLines) {
      if (line.find("set aside") != std::string::npos) setAside.push_back(line);
    }
    EXPECT_EQ(setAside.size(), 1u);
    // The refused text is kept unchanged under a key of its own, and the game's own key is
    // emptied, so the next start does not meet it again.
    EXPECT_EQ(savedGames.getText(std::string(kGameId) + ".set-aside", ""), text);
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(SudokuPlayCoreTest, AControllerMissingAPartSaysSoOnceAndIgnoresRequests) {
  // Builds a manager with its progress but none of the parts it needs from its builder.
  engine.registerScene("Broken", [](Scene& scene) {
    GameObject& manager = scene.createObject("Manager");
    manager.addComponent<SudokuProgress>(scene.context().settings());
    manager.addComponent<SudokuManager>();
  });
  ASSERT_TRUE(engine.start("Broken"));
  engine.advance(0.5);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "SudokuManager is not wired: its builder left out gridObj, gameInfo, messageView, "
            "optionPlane, selectionMark; its buttons do nothing");
  SudokuManager& broken = *object("Manager").getComponent<SudokuManager>();
  EXPECT_FALSE(broken.wired());
  // Each request has to return before it reaches for a missing part. No move may be counted, no
  // scene changed and no level stored, hence the -1 fallback read further down.
  for (const ButtonType type : {ButtonType::verify, ButtonType::hint, ButtonType::reset,
                                ButtonType::next, ButtonType::previous}) {
    broken.ButtonCLicked(type);
  }
  broken.openOptionPanel({0, 0});
  broken.userSelectedNumber(5);
  broken.undoLastEntry();
  broken.redoLastEntry();
  engine.advance(0.5);
  EXPECT_EQ(broken.getTotalMoves(), 0);
  EXPECT_EQ(engine.sceneName(), "Broken");
  EXPECT_EQ(settings.getInt("SudokuLevel", -1), -1);
  startPlay();
  EXPECT_TRUE(manager().wired());
}

}  // namespace
}  // namespace tapgrid::sudoku
