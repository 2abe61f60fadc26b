// Pencil notes in the play scene: the toggle and what shows it, small digits in the cell, no
// moves counted, entries and hints that clear them, undo and redo, and the game saved with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku_fixture.h"
#include "tests/support/key_script.h"

namespace tapgrid::sudoku {
namespace {

using tapgrid::testing::appendCursorTo;
using tapgrid::testing::runScript;

// Makes notes as a player would, with the toggle, a cell and the picker, or with keys in the last
// test, and reads them back from the objects named after the cell and the digit. Notes mode
// decides what a picker option does and stays on until it is toggled again, so a test must know
// which mode it is in. The tests also watch the board value, the move label and undo, because a
// note is a step in the history but not a move.
class SudokuNotesTest : public testing::SudokuTest {
 protected:
  void SetUp() override { startPlay(); }
  // The notes the cell shows, as digits rising.
  std::string notesShown(int row, int column) const {
    std::string digits;
    for (int digit = 1; digit <= 9; ++digit) {
      const GameObject* note =
          engine.scene()->find(cellName(row, column) + "_Note_" + std::to_string(digit));
      // A note object that does not exist and one that is hidden both count as no note.
      if (note != nullptr && note->activeInHierarchy()) digits += std::to_string(digit);
    }
    return digits;
  }
  // Turns notes mode on if it is off and leaves it on afterwards. A test that wants to enter a
  // digit next has to press Button_Notes first, or its digit becomes another note.
  void note(int row, int column, const std::string& option) {
    if (!manager().notesMode()) tapAndWait("Button_Notes");
    enter(row, column, option);
  }
  std::string material(const std::string& name) const {
    return object(name).getComponent<MaterialSlot>()->material();
  }
};

// Level index 0's first row: . . . 1 . 5 8 . 6; [1, 1] and [8, 8] are open.

TEST_F(SudokuNotesTest, TheToggleShowsItsStateAndNotesCountNoMove) {
  const std::string off = material("Button_Notes");
  EXPECT_EQ(label("Button_Notes"), "Notes");
  tapAndWait("Button_Notes");
  EXPECT_TRUE(manager().notesMode());
  EXPECT_NE(material("Button_Notes"), off);
  EXPECT_EQ(label("Button_Notes"), "Notes \u2713");
  tapAndWait(cellName(0, 0));
  EXPECT_EQ(label("Picker_Title"), "Choose a note");
  tapAndWait("Option_2");
  EXPECT_FALSE(shown("NumberPicker")) << "the picker closes as after a digit";
  enter(0, 0, "9");
  enter(0, 0, "5");
  enter(0, 0, "5");
  // The options chosen were 2, 9, 5 and 5: the second 5 takes the first away, which leaves 2 and
  // 9, read in rising order.
  EXPECT_EQ(notesShown(0, 0), "29");
  EXPECT_EQ(object(cellName(0, 0) + "_Note_9").getComponent<PictureSlot>()->picture(),
            looks::notePicture(9));
  EXPECT_EQ(cellPicture(0, 0), std::nullopt) << "no digit";
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  enter(0, 0, "Clear");
  EXPECT_EQ(notesShown(0, 0), "");

  tapAndWait("Button_Notes");
  EXPECT_EQ(material("Button_Notes"), off);
  EXPECT_EQ(label("Button_Notes"), "Notes");
  enter(0, 0, "2");
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  tapAndWait(cellName(0, 0));
  EXPECT_EQ(label("Picker_Title"), "Choose a digit");
}

TEST_F(SudokuNotesTest, ADigitTakesNoNotesAndAGivenNoTap) {
  enter(0, 0, "2");
  note(0, 0, "4");
  EXPECT_EQ(notesShown(0, 0), "");
  EXPECT_EQ(board()[0][0], 2) << "notes mode changes no digit";
  // Clear in notes mode removes notes only, so the digit 2 stays.
  note(0, 0, "Clear");
  EXPECT_EQ(board()[0][0], 2);
  tapAndWait(cellName(0, 3));
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_EQ(notesShown(0, 3), "");
  EXPECT_EQ(manager().historyBoard()->notes, Notes{});
  EXPECT_EQ(label("Label_Moves"), "Moves : 1") << "refused notes are no steps either";
  // If a refused note had been stored as a step, this undo would use it up and the 2 would still
  // be there.
  tapAndWait("Button_Undo");
  EXPECT_EQ(board()[0][0], -1) << "the undo takes back the entry, not a refused note";
}

TEST_F(SudokuNotesTest, AnEntryClearsItsCellsNotesAndItsDigitAroundIt) {
  // Seen from [0, 2], the first two cells share its row, [1, 1] shares its box, and [8, 8] shares
  // no row, column or box. Both 3 and 6 are noted, so that losing the 3 alone can be told from
  // losing all notes.
  for (const auto& [row, column] :
       std::vector<std::pair<int, int>>{{0, 0}, {0, 7}, {1, 1}, {8, 8}}) {
    note(row, column, "3");
    note(row, column, "6");
  }
  note(0, 2, "3");
  // The calls to note left notes mode on; this turns it off so that the 3 is entered as a digit.
  tapAndWait("Button_Notes");
  enter(0, 2, "3");
  EXPECT_EQ(notesShown(0, 2), "");
  EXPECT_EQ(notesShown(0, 0), "6") << "its row";
  EXPECT_EQ(notesShown(0, 7), "6") << "its row";
  EXPECT_EQ(notesShown(1, 1), "6") << "its box";
  EXPECT_EQ(notesShown(8, 8), "36") << "elsewhere";

  tapAndWait("Button_Undo");
  EXPECT_EQ(notesShown(0, 2), "3");
  EXPECT_EQ(notesShown(0, 0), "36") << "the undo gives them back";
  // The entry and its undo are one move each, and the nine notes before them add none.
  EXPECT_EQ(label("Label_Moves"), "Moves : 2");
}

TEST_F(SudokuNotesTest, UndoAndRedoWalkNotesWithoutCountingAMove) {
  enter(8, 8, "4");
  note(0, 0, "7");
  note(0, 0, "8");
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  tapAndWait("Button_Undo");
  EXPECT_EQ(notesShown(0, 0), "7");
  tapAndWait("Button_Undo");
  EXPECT_EQ(notesShown(0, 0), "");
  EXPECT_EQ(board()[8][8], 4);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  tapAndWait("Button_Undo");
  EXPECT_EQ(board()[8][8], -1);
  EXPECT_EQ(label("Label_Moves"), "Moves : 2") << "an entry's undo counts";
  // The redos bring back the 4, the 7 and the 8 in that order. Only the 4 is a move, so the count
  // goes from 2 to 3.
  for (int i = 0; i < 3; ++i) tapAndWait("Button_Redo");
  EXPECT_EQ(notesShown(0, 0), "78");
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
}

TEST_F(SudokuNotesTest, AGameContinuesWithItsNotes) {
  enter(8, 8, "4");
  note(0, 0, "7");
  note(1, 1, "2");
  // Takes back the 2 at [1, 1], so the game is left with one step still waiting to be redone.
  tapAndWait("Button_Undo");
  // Starting the play scene again continues the saved game, including the step that can be redone
  // below.
  ASSERT_TRUE(engine.start(kPlayScene));
  EXPECT_EQ(notesShown(0, 0), "7");
  EXPECT_EQ(notesShown(1, 1), "");
  EXPECT_EQ(board()[8][8], 4);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  EXPECT_FALSE(manager().notesMode()) << "a new scene starts with digits";
  tapAndWait("Button_Redo");
  EXPECT_EQ(notesShown(1, 1), "2");
  // The first undo removes the 2 just redone and the second the 7, which was made before the scene
  // was started again.
  tapAndWait("Button_Undo");
  tapAndWait("Button_Undo");
  EXPECT_EQ(notesShown(0, 0), "");
  EXPECT_EQ(label("Label_Moves"), "Moves : 1") << "the continued game counts as the first run";
}

TEST_F(SudokuNotesTest, AHintClearsItsCellsNotesAndResetClearsEvery) {
  note(0, 0, "2");
  note(0, 0, "3");
  note(0, 1, "2");
  tapAndWait("Button_Hint");  // the first empty cell, [0, 0]
  EXPECT_EQ(cellPicture(0, 0), looks::digitPicture(2));
  EXPECT_EQ(notesShown(0, 0), "");
  EXPECT_EQ(notesShown(0, 1), "2") << "only its own cell";
  tapAndWait("Button_Undo");
  // The boards before the hint held 2 and 3 here, and the undo would show them again if the hint
  // had cleared only the current board.
  EXPECT_EQ(notesShown(0, 0), "") << "the hint reaches the boards before it";
  tapAndWait("Button_Reset");
  EXPECT_EQ(notesShown(0, 1), "");
  EXPECT_TRUE(manager().notesMode()) << "Reset leaves the mode as it was";
}

TEST_F(SudokuNotesTest, TheKeyTogglesAndTypedDigitsBecomeNotes) {
  std::vector<std::string> lines{"key n"};
  appendCursorTo(lines, 9, 1, 1);
  // The 5 is typed twice and cancels itself, so only the 9 is left when the second n turns notes
  // mode off.
  lines.insert(lines.end(), {"wait 0.3", "key 5", "key 9", "key 5", "key n", "wait 0.3"});
  runScript(engine, lines);
  EXPECT_EQ(notesShown(1, 1), "9");
  EXPECT_FALSE(manager().notesMode());
  EXPECT_EQ(label("Button_Notes"), "Notes");
  // Back in digit mode the same cell still has the focus, so the 4 goes on the board and clears
  // the 9.
  runScript(engine, {"key 4"});
  EXPECT_EQ(board()[1][1], 4);
  EXPECT_EQ(notesShown(1, 1), "");
}

}  // namespace
}  // namespace tapgrid::sudoku
