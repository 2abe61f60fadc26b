// The accessible scene over the real games: every scene readable and reachable, the
// games' cell labels, one announcement per message, a level told once, what a move did,
// the keyboard focus following the reader's, and deltas holding only what changed.
#include "platform/accessible_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace tapgrid {
namespace {

// Plays real games on the engine and checks what a screen reader would get from them. Two paths
// are used: a scene read directly from the engine's present state, and a mirror that is updated
// after the engine advances and then hands out announcements and deltas. The mirror compares one
// update with the next, so tests take and drop the announcements of a scene's start or of an
// opened picker before the step they check. Naming the object acted on before tapping it lets the
// mirror tell the player's own move briefly.
const Viewport kScreen(1280, 720);

class AccessibleSceneTest : public testing::GameFixture {
 protected:
  // Built anew from the engine on each call and independent of any mirror, so it is current even
  // when no mirror has been updated.
  AccessibleScene read() const {
    return readAccessibleScene(*engine.scene(), kScreen,
                               engine.accessibleDescriber(engine.sceneName()));
  }
  // The node points into the local scene, so its words are returned as a string of their own. A
  // missing name gives "(missing)", which shows up plainly in a failed comparison.
  std::string labelOf(const std::string& name) const {
    const AccessibleScene scene = read();
    const AccessibleNode* node = scene.find(name);
    return node == nullptr ? "(missing)" : node->spoken();
  }
  // Advances the game and collects what the mirror announced on the way.
  std::vector<std::string> said(AccessibleMirror& mirror, double seconds) {
    std::vector<std::string> all;
    // Updating at every small step catches a message that comes and goes within the time span,
    // which a single update at the end would miss. Taking the announcements each time also leaves
    // none waiting for the next call.
    for (double t = 0.0; t < seconds; t += 0.05) {
      engine.advance(0.05);
      mirror.update(engine, kScreen);
      for (std::string& text : mirror.takeAnnouncements()) all.push_back(std::move(text));
    }
    return all;
  }
  // The first open Sudoku cell of a row and a digit that row already holds.
  std::pair<std::string, std::string> clashInRow(int row) const {
    std::string open;
    std::string digit;
    for (int column = 0; column < 9; ++column) {
      // The state is copied because the scene it comes from is gone at the end of this line. Needs
      // the Sudoku board to be loaded. For a top row of "...1.58.6" the result is Cell_0_0 and
      // "1": a given's state starts with its digit, as in "1, given". A part that is not found
      // stays empty.
      const std::string state = read().find(cellName(row, column))->state;
      if (state == "empty" && open.empty()) open = cellName(row, column);
      if (state.find("given") != std::string::npos && digit.empty()) digit = state.substr(0, 1);
    }
    return {open, digit};
  }
};

TEST_F(AccessibleSceneTest, EverySceneHasItsTitleFirstAndEveryControlLabelledWhereATapReachesIt) {
  for (const std::string& name : engine.sceneNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.start(name));
    engine.advance(0.5);
    const AccessibleScene scene = read();
    ASSERT_FALSE(scene.nodes.empty());
    if (engine.scene()->find("Label_Title") != nullptr) {
      EXPECT_EQ(scene.nodes.front().role, AccessibleRole::heading);
    }
    std::vector<std::string> names;
    for (const AccessibleNode& node : scene.nodes) {
      SCOPED_TRACE(node.name);
      names.push_back(node.name);
      EXPECT_FALSE(node.spoken().empty());
      // Labels carry colour tags for drawing, and these must not be read aloud.
      EXPECT_EQ(node.spoken().find("<color"), std::string::npos);
      if (node.role != AccessibleRole::button && node.role != AccessibleRole::cell) continue;
      // The rectangle's centre, back in scene units, hits the object itself.
      const auto centre = kScreen.toScene(static_cast<float>(node.left) + node.width * 0.5f,
                                          static_cast<float>(node.top) + node.height * 0.5f);
      ASSERT_TRUE(centre.has_value());
      // Compares the objects themselves, so a control covered by another at its centre fails even
      // if both have the same kind of role.
      EXPECT_EQ(engine.scene()->hitTest(centre->x, centre->y), engine.scene()->find(node.name));
      EXPECT_GE(node.width, 1);
    }
    // Sorting brings equal names side by side, which is all that adjacent_find can detect. Nodes
    // are looked up by name, so a name used twice would be ambiguous.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
  }
}

TEST_F(AccessibleSceneTest, SudokuCellsSayTheirPlaceDigitAndKindInReadingOrder) {
  ASSERT_TRUE(engine.start("SudokuScene"));
  const AccessibleScene scene = read();
  // Pointers into the scene's nodes, valid while the scene above lives unchanged.
  std::vector<const AccessibleNode*> cells;
  for (const AccessibleNode& node : scene.nodes) {
    if (node.role == AccessibleRole::cell) cells.push_back(&node);
  }
  ASSERT_EQ(cells.size(), 81u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Reading order is row by row: index 10 is row 1, column 1, counted from 0.
    const int row = static_cast<int>(i / 9);
    const int column = static_cast<int>(i % 9);
    SCOPED_TRACE(cells[i]->name);
    EXPECT_EQ(cells[i]->name, cellName(row, column));
    // Whether a cell is given is taken from its drawn material, not from the spoken state, so that
    // the two are checked against each other.
    const bool given =
        object(cells[i]->name).getComponent<MaterialSlot>()->material() == "sudoku_cell_prefilled";
    const std::string expected = given ? ", given" : "empty";
    EXPECT_EQ(cells[i]->spoken(), cellLabel(row, column, cells[i]->state));
    EXPECT_NE(cells[i]->state.find(expected), std::string::npos) << cells[i]->state;
  }
}

TEST_F(AccessibleSceneTest, ASudokuEntryIsToldWithItsClashAndTheLevelOnlyWhenItChanges) {
  ASSERT_TRUE(engine.start("SudokuScene"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  EXPECT_EQ(mirror.takeAnnouncements(), std::vector<std::string>{"Level 1"});

  const auto [cell, digit] = clashInRow(0);
  ASSERT_FALSE(cell.empty());
  // Must come before the tap: it marks the coming change in this cell as the player's, which is
  // then told as "entered" without its row and column.
  mirror.acted(cell);
  tapAndWait(cell, 0.5);
  mirror.update(engine, kScreen);
  const AccessibleScene picker = mirror.scene();
  ASSERT_NE(picker.find("Option_" + digit), nullptr);
  EXPECT_EQ(picker.find("Option_" + digit)->group, "Choose a digit");
  EXPECT_EQ(picker.find("Option_Clear")->label, "Clear");
  EXPECT_EQ(picker.find("Label_Tip"), nullptr) << "the picker covers the tip";
  // Drops whatever opening the picker announced, so that the entry comes first in the list below.
  mirror.takeAnnouncements();
  tap("Option_" + digit);
  const std::vector<std::string> entry = said(mirror, 0.6);
  ASSERT_FALSE(entry.empty());
  // Only the beginning is compared, since the same digit may also clash with its column or box and
  // the text then goes on.
  EXPECT_EQ(entry[0].rfind(digit + " entered; clashes with row 1", 0), 0u) << entry[0];
  EXPECT_NE(labelOf(cell).find(digit + ", clashes with row 1"), std::string::npos);

  // Starting the level again tells no level.
  tapAndWait("Button_Reset", 0.5);
  // The mirror was last updated before the reset, so its first update here sees the cleared board.
  EXPECT_EQ(said(mirror, 0.2), std::vector<std::string>{"Cleared"});

  // The first puzzle's top row is "...1.58.6": an 8 in its corner clashes with one given
  // only, which is then told whole.
  mirror.acted("Cell_0_0");
  tapAndWait("Cell_0_0", 0.5);
  tap("Option_8");
  EXPECT_EQ(said(mirror, 0.6),
            (std::vector<std::string>{"8 entered; clashes with row 1",
                                      "Row 1, column 7: 8, given, clashes with row 1"}));
  // The next level is told once.
  tapAndWait("Button_Next", 0.5);
  EXPECT_EQ(said(mirror, 0.5), std::vector<std::string>{"Level 2"});
  tapAndWait("Button_Verify", 0.5);
  EXPECT_EQ(said(mirror, 1.0), std::vector<std::string>{"Not solved yet."});
}

TEST_F(AccessibleSceneTest, SudokuPencilNotesAreReadWithTheirCell) {
  ASSERT_TRUE(engine.start("SudokuScene"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  // Only the cell is needed here; the clashing digit plays no part in notes.
  const std::string cell = clashInRow(0).first;
  tapAndWait("Button_Notes", 0.5);
  for (const char* option : {"Option_4", "Option_9"}) {
    mirror.acted(cell);
    tapAndWait(cell, 0.5);
    mirror.update(engine, kScreen);
    mirror.takeAnnouncements();
    tap(option);
    // Called for its effect: it advances the game and updates the mirror, whose scene is read
    // after the loop. The announcements themselves are not checked.
    said(mirror, 0.6);
  }
  EXPECT_EQ(mirror.scene().find(cell)->state, "empty, notes 4 and 9");
  mirror.acted(cell);
  tapAndWait(cell, 0.5);
  // Choosing a digit already noted takes it away, so of 4 and 9 only 9 is left to tell.
  tap("Option_4");
  EXPECT_EQ(said(mirror, 0.6), std::vector<std::string>{"Notes 9"});
}

TEST_F(AccessibleSceneTest, NQueensTellsPlacementsAttacksAndTheWinOnce) {
  ASSERT_TRUE(engine.start("N_Queen"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  mirror.takeAnnouncements();
  std::vector<std::string> all;
  // The four queens solve the 4 x 4 board: rows 1, 3, 0, 2 and columns 0 to 3 are all different,
  // and no two share a diagonal. The last one therefore brings the win.
  for (const auto& [row, column] : {std::pair{1, 0}, {3, 1}, {0, 2}, {2, 3}}) {
    mirror.acted(cellName(row, column));
    tap(cellName(row, column));
    for (std::string& text : said(mirror, 0.6)) all.push_back(std::move(text));
    if (row == 1) {
      // Checked right after the first queen, at row 1, column 0, which attacks its neighbour along
      // the row. Spoken places count from 1, so this cell is row 2, column 2.
      EXPECT_EQ(labelOf(cellName(1, 1)), "Row 2, column 2: attacked");
    }
  }
  EXPECT_EQ(labelOf(cellName(1, 0)), "Row 2, column 1: queen");
  // The extra seconds give a wrongly repeated win message time to show up in the counts below.
  for (std::string& text : said(mirror, 3.0)) all.push_back(std::move(text));
  EXPECT_EQ(std::count(all.begin(), all.end(), "Queen placed"), 4);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Solved! Well done."), 1) << all.size();
}

TEST_F(AccessibleSceneTest, EachGamesMessagesAreToldOnceInWords) {
  struct Case {
    const char* scene;
    std::vector<std::string> taps;
    std::string told;  // the last announcement
  };
  // The second case types 9 twice, making 99, which is outside the range its message names.
  const Case cases[] = {
      {"MS_GamePlay", {"Button_Verify"}, "Not magic yet."},
      {"MS_GamePlay",
       {"Cell_0_0", "Key_9", "Key_9", "Key_Ok"},
       "Please enter number between 1 to 9"},
      {"NumPuz", {"Button_Verify"}, "Not yet."},
      {"SudokuScene", {"Button_Verify"}, "Not solved yet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + (" then " + c.taps.back()));
    ASSERT_TRUE(engine.start(c.scene));
    // A new mirror for each case, so nothing remembered from the scene before affects what is
    // told.
    AccessibleMirror mirror;
    mirror.update(engine, kScreen);
    mirror.takeAnnouncements();
    std::vector<std::string> all;
    for (const std::string& name : c.taps) {
      mirror.acted(name);
      tap(name);
      for (std::string& text : said(mirror, 0.8)) all.push_back(std::move(text));
    }
    for (std::string& text : said(mirror, 3.0)) all.push_back(std::move(text));
    ASSERT_FALSE(all.empty());
    // Being last shows that nothing was told after the message, and the count shows that it was
    // not repeated while it stayed on screen.
    EXPECT_EQ(all.back(), c.told);
    EXPECT_EQ(std::count(all.begin(), all.end(), c.told), 1);
  }
}

TEST_F(AccessibleSceneTest, ATicTacToeWinIsToldAsAWordNotLetterByLetter) {
  // Two players share the board, so the test places both marks itself and X can fill the top row
  // undisturbed.
  settings.setInt("isOpponentComputer", 0);
  ASSERT_TRUE(engine.start("TicTacToe"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  std::vector<std::string> all;
  for (const char* name : {"Cell_0_0", "Cell_1_0", "Cell_0_1", "Cell_1_1", "Cell_0_2"}) {
    mirror.acted(name);
    tap(name);
    for (std::string& text : said(mirror, 0.8)) all.push_back(std::move(text));
  }
  for (std::string& text : said(mirror, 3.0)) all.push_back(std::move(text));
  EXPECT_EQ(std::count(all.begin(), all.end(), "WINNER!"), 1);
  // X moves three times in the five taps. Spelling out a word that holds an X, or telling a cell
  // twice, would change this count of bare marks.
  EXPECT_EQ(std::count(all.begin(), all.end(), "X"), 3) << "each move says the mark it made";
}

TEST_F(AccessibleSceneTest, ACellChangedByNoMoveOfThePlayersIsToldWhole) {
  // The computer's reply in tic-tac-toe, and a hint in Sudoku.
  settings.setInt("isOpponentComputer", 1);
  ASSERT_TRUE(engine.start("TicTacToe"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  mirror.takeAnnouncements();
  // Only the player's cell is named as acted on. Its change is told as the bare mark, while the
  // reply in a cell the player did not touch needs its place as well.
  mirror.acted("Cell_1_1");
  tap("Cell_1_1");
  const std::vector<std::string> match = said(mirror, 3.0);
  ASSERT_EQ(match.size(), 2u);
  EXPECT_EQ(match[0], "X");
  EXPECT_NE(match[1].find(": O"), std::string::npos) << match[1];
  EXPECT_EQ(match[1].rfind("Row ", 0), 0u) << match[1];

  ASSERT_TRUE(engine.start("SudokuScene"));
  // The mirror is carried over from the other game, so the new scene's opening announcements are
  // dropped before the hint.
  mirror.update(engine, kScreen);
  mirror.takeAnnouncements();
  // No cell is named as acted on, because the player cannot know which one the hint fills; the
  // announcement has to say it.
  tap("Button_Hint");
  const std::vector<std::string> hint = said(mirror, 1.0);
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_NE(hint[0].find(", hinted"), std::string::npos) << hint[0];
}

TEST_F(AccessibleSceneTest, DeltasHoldOnlyWhatChangedAndAFullSceneOnEveryLoad) {
  ASSERT_TRUE(engine.start("N_Queen"));
  AccessibleMirror mirror;
  mirror.update(engine, kScreen);
  // Taking the delta also empties it, which is why an update without changes gives an empty text
  // next.
  const std::string first = mirror.takeDelta();
  EXPECT_NE(first.find("\"full\": true"), std::string::npos);
  EXPECT_NE(first.find("\"n\": \"Cell_3_3\""), std::string::npos);
  mirror.update(engine, kScreen);
  EXPECT_EQ(mirror.takeDelta(), "") << "nothing changed";

  tap(cellName(0, 0));
  engine.advance(0.6);
  mirror.update(engine, kScreen);
  const std::string move = mirror.takeDelta();
  EXPECT_EQ(move.find("\"full\""), std::string::npos);
  EXPECT_NE(move.find("Row 1, column 1: queen"), std::string::npos);
  EXPECT_NE(move.find("Row 1, column 2: attacked"), std::string::npos);
  // The queen at row 0, column 0 reaches its row, its column and the diagonal through row 1,
  // column 1, but not row 1, column 2.
  EXPECT_EQ(move.find("Cell_1_2"), std::string::npos) << "a cell no queen attacks is unchanged";

  tapAndWait("Button_Home", 0.5);
  mirror.update(engine, kScreen);
  const std::string landing = mirror.takeDelta();
  EXPECT_NE(landing.find("\"full\": true"), std::string::npos);
  // A full scene stands on its own, so it lists no nodes to remove from the one before.
  EXPECT_EQ(landing.find("\"drop\""), std::string::npos);
}

TEST_F(AccessibleSceneTest, TheReadersFocusMovesTheBoardCursorAndTheMenuFocus) {
  struct Case {
    const char* scene;
    const char* target;
  };
  for (const Case& c : {Case{"N_Queen", "Cell_2_1"}, Case{"Collection", "Button_NQueens"},
                        Case{"SudokuLanding", "Button_HowToPlay"}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine.start(c.scene));
    EXPECT_TRUE(engine.focusObject(object(c.target)));
    const AccessibleScene scene = read();
    ASSERT_NE(scene.find(c.target), nullptr);
    EXPECT_TRUE(scene.find(c.target)->focused);
    // Enter presses what the reader focused.
    const std::string before = engine.sceneName();
    engine.keyPress("Enter");
    engine.advance(0.6);
    // Made a string to compare the characters rather than two pointers. On the board Enter places
    // a queen and the scene stays; on the menus it opens another scene.
    if (std::string(c.scene) == "N_Queen") {
      EXPECT_EQ(labelOf(c.target), "Row 3, column 2: queen");
    } else {
      EXPECT_NE(engine.sceneName(), before);
    }
  }
}

}  // namespace
}  // namespace tapgrid
