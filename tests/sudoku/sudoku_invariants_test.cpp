// Sudoku's invariants on a live play scene: quiet through normal play, and each broken
// rule named when the state is tampered with behind the controller's back.
#include "sudoku/sudoku_invariants.h"

#include <functional>

#include "sudoku/sub_grid.h"
#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

// Runs checkInvariants on a live play scene and reads the list of broken rules it returns, empty
// when all hold. The plain tests play by taps and expect an empty list after the steps. The
// parameterised ones start a fresh scene, confirm it passes, change one thing directly on the
// board, a cell, a label or a note object, and expect the first line to name the rule. The
// using-declarations make the fixture's protected helpers public, because the tampering lambdas
// are not members.
class SudokuInvariantsTest : public testing::SudokuTest {
 public:
  // The tampering table below reaches into the scene through these.
  using SudokuTest::cell;
  using SudokuTest::enter;
  using SudokuTest::manager;
  using SudokuTest::object;
  using SudokuTest::tapAndWait;
  std::vector<std::string> check() const { return checkInvariants(*engine.scene()); }
  MainGrid& grid() const { return *object("Board").getComponent<MainGrid>(); }
};

TEST_F(SudokuInvariantsTest, HoldThroughEntriesClearsHintsUndoRedoAndResets) {
  startPlay(4);
  EXPECT_TRUE(check().empty());
  enter(0, 0, "5");
  EXPECT_TRUE(check().empty());
  enter(0, 0, "Clear");
  tapAndWait("Button_Hint");
  EXPECT_TRUE(check().empty());
  for (const char* step : {"Button_Undo", "Button_Undo", "Button_Redo"}) {
    tapAndWait(step);
    EXPECT_TRUE(check().empty()) << step;
  }
  tapAndWait("Button_Reset");
  EXPECT_TRUE(check().empty());
  // Switches the picker to notes, so the next two picks pencil in 4 and 7 and enter no digit; the
  // later tap on the same button switches back.
  tapAndWait("Button_Notes");
  enter(0, 0, "4");
  enter(0, 0, "7");
  EXPECT_TRUE(check().empty());
  tapAndWait("Button_Notes");
  // The same taps now enter a digit over a cell that holds notes, which empties those notes; the
  // undo that follows must leave cells, notes and labels in agreement again.
  enter(0, 0, "7");
  EXPECT_TRUE(check().empty());
  tapAndWait("Button_Undo");
  EXPECT_TRUE(check().empty());
}

TEST_F(SudokuInvariantsTest, OtherScenesPass) {
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_TRUE(check().empty());
}

struct Tampering {
  const char* name;
  std::function<void(SudokuInvariantsTest&)> apply;
  const char* expected;  // the start of the line that names the broken rule
};

class SudokuTamperingTest : public SudokuInvariantsTest,
                            public ::testing::WithParamInterface<Tampering> {};

TEST_P(SudokuTamperingTest, IsNamed) {
  startPlay();
  // Without this, a rule already broken at the start could be taken for the effect of the
  // tampering.
  ASSERT_TRUE(check().empty());
  GetParam().apply(*this);
  const std::vector<std::string> broken = check();
  ASSERT_FALSE(broken.empty());
  // rfind with position 0 matches only at the start, so this is a prefix test. Only the first line
  // is compared: one change may break several rules, and the order in which checkInvariants
  // reports them matters here.
  EXPECT_EQ(broken.front().rfind(GetParam().expected, 0), 0u) << broken.front();
}

// Level index 0: [0, 0] is open (answer 2), [0, 3] is a given 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, SudokuTamperingTest,
    ::testing::Values(Tampering{"GivenOverwritten",
                                [](auto& t) {
                                  t.grid().updateSpecificGridElement({0, 3}, 4);
                                },
                                "given [0, 3] changed from 1 to 4"},
                      Tampering{"ValueOutOfRange",
                                [](auto& t) {
                                  t.grid().updateSpecificGridElement({0, 0}, 12);
                                },
                                "cell [0, 0] holds 12"},
                      Tampering{"CellDisagreesWithBoard",
                                [](auto& t) { t.cell(0, 0).setMyValue(6); }, "cell [0, 0] shows 6"},
                      Tampering{"LockedCellWithAWrongDigit",
                                [](auto& t) {
                                  // The hint path locks the cell as well as writing it, and a
                                  // locked cell must hold the answer's digit, here 2.
                                  t.grid().updateSpecificGridElementForHint({0, 0}, 9);
                                },
                                "locked cell [0, 0] holds 9, not the answer's 2"},
                      Tampering{"LabelBehindTheCount",
                                [](auto& t) {
                                  // Only the label's text changes to 3; the count behind it is
                                  // still 0.
                                  writeInfoLabel(&t.object("Label_Moves"), kMovesPrefix, 3);
                                },
                                "the moves label reads \"Moves : 3\""},
                      Tampering{"BoardShownOffItsHistory",
                                [](auto& t) {
                                  // The real entry comes first so that one digit stands against
                                  // one move. Without it the move count rule would be named first,
                                  // as in the next case.
                                  t.enter(0, 0, "5");
                                  t.grid().updateSpecificGridElement({0, 0}, 6);
                                },
                                "the board shown is not the one its history stands on"},
                      Tampering{"DigitEnteredWithoutAMove",
                                [](auto& t) {
                                  // One digit is on the board but no entry was made, so the count
                                  // of 0 is below the 1 needed.
                                  t.grid().updateSpecificGridElement({0, 0}, 5);
                                },
                                "the move count 0 is below 1 (digits entered)"},
                      Tampering{"NoteShownThatTheBoardLacks",
                                [](auto& t) {
                                  t.tapAndWait("Button_Notes");
                                  t.enter(0, 0, "5");
                                  // The board holds only the note 5; switching on the object for 4
                                  // makes the screen show a note the board does not have.
                                  t.object("Cell_0_0_Note_4").setActive(true);
                                },
                                "cell [0, 0] shows the note 4"},
                      Tampering{"NotesOnAGiven",
                                [](auto& t) {
                                  // Edits a copy and shows it, because withNoteToggled refuses a
                                  // given and could not produce this state.
                                  SudokuBoard board = t.grid().board();
                                  board.notes[0][3] = noteBit(2);
                                  t.grid().show(board);
                                },
                                "cell [0, 3] holds notes and a digit or a lock"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tapgrid::sudoku
