// The board as a value: the moves over it and its saved-game text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sudoku/sudoku_board.h"
#include "sudoku/sudoku_data.h"
#include "sudoku/sudoku_rules.h"

namespace tapgrid::sudoku {
namespace {

// Checks the functions that turn one SudokuBoard into the next, and the text a board is written to
// and read back from. Each test starts from boardOfProblem on level index 0, applies entries,
// hints or notes, and compares whole boards or single cells. The moves return a new board and
// leave their argument alone, so one start value serves several cases. A refused move shows as a
// result equal to its input, and a refused text as an empty result from decodeSudokuBoard, which
// also needs the problem and the answer.
class SudokuBoardValueTest : public ::testing::Test {
 protected:
  static SudokuData bank() {
    SudokuData data;
    data.loadData();
    return data;
  }
  static Grid problem() { return SudokuConstants::getGridFromString(bank().getProblem(0)); }
  static Grid answer() { return SudokuConstants::getGridFromString(bank().getAnswer(0)); }
};

// Level index 0: [0, 0] is open (answer 2), [0, 3] is a given 1.

TEST_F(SudokuBoardValueTest, AFillMakesTheProblemsDigitsGivensAndTheRestOpen) {
  const SudokuBoard board = boardOfProblem(problem());
  EXPECT_EQ(board.gridValues, problem());
  EXPECT_TRUE(takesEntries(board, {0, 0}));
  EXPECT_FALSE(takesEntries(board, {0, 3}));
  // Row 9 is one past the last row, so the query has to answer false instead of indexing the grid.
  EXPECT_FALSE(takesEntries(board, {9, 0}));
  EXPECT_FALSE(board.entered);
}

TEST_F(SudokuBoardValueTest, AnEntryRemembersItsCellAndAHintDoesNot) {
  const SudokuBoard start = boardOfProblem(problem());
  const SudokuBoard entered = withEntry(start, {4, 3}, 6);
  EXPECT_EQ(entered.gridValues[4][3], 6);
  EXPECT_TRUE(takesEntries(entered, {4, 3}));
  ASSERT_TRUE(entered.entered);
  EXPECT_EQ(entered.entered->x(), 4);
  const SudokuBoard hinted = withHint(entered, Hint{{0, 0}, 2});
  EXPECT_EQ(hinted.gridValues[0][0], 2);
  EXPECT_EQ(hinted.kinds[0][0], CellKind::hinted);
  // The hint at [0, 0] leaves the mark at [4, 3], so y() still reads 3; a hint that moved the mark
  // would give 0.
  ASSERT_TRUE(hinted.entered);
  EXPECT_EQ(hinted.entered->y(), 3);
  // Column 9 and row -1 lie off the board; both moves must give back an equal board, not write
  // outside the grid.
  EXPECT_EQ(withEntry(start, {0, 9}, 5), start);
  EXPECT_EQ(withHint(start, Hint{{-1, 0}, 5}), start);
}

TEST_F(SudokuBoardValueTest, EveryBoardPlayReachesReadsBackFromItsText) {
  const SudokuBoard start = boardOfProblem(problem());
  const SudokuBoard entry = withEntry(start, {8, 8}, 9);
  const SudokuBoard cleared = withEntry(entry, {8, 8}, -1);
  const SudokuBoard hinted = withHint(cleared, Hint{{0, 0}, 2});
  const SudokuBoard noted =
      withNoteToggled(withNoteToggled(withNoteToggled(hinted, {0, 4}, 9), {0, 4}, 1), {8, 8}, 3);
  const SudokuBoard notedThenEntered = withEntry(noted, {1, 1}, 4);
  for (const SudokuBoard& board : {start, entry, cleared, hinted, noted, notedThenEntered}) {
    const std::string text = encodeSudokuBoard(board);
    SCOPED_TRACE(text);
    // Whole boards are compared, so anything equality looks at (digits, kinds, notes, the entered
    // cell) must survive in the text.
    EXPECT_EQ(decodeSudokuBoard(text, problem(), answer()), board);
  }
  // A hinted cell is written as '*' without its digit, an open empty cell as '.', and the given at
  // [0, 3] as its digit.
  EXPECT_EQ(encodeSudokuBoard(hinted).substr(0, 4), "*..1");
  EXPECT_EQ(encodeSudokuBoard(entry).substr(81), " 8,8");
  // The 9 was toggled before the 1, yet the text says 04:19: digits ascend within a cell and cells
  // go in reading order. No entered cell precedes them, because toggling a note drops that mark.
  EXPECT_EQ(encodeSudokuBoard(noted).substr(81), " 04:19 88:3");
  // The new entry sets the mark again, and it is written ahead of the notes.
  EXPECT_EQ(encodeSudokuBoard(notedThenEntered).substr(81), " 1,1 04:19 88:3");
}

// Level index 0's first row: . . . 1 . 5 8 . 6; [1, 1] is open.
TEST_F(SudokuBoardValueTest, NotesGoOnlyOnEmptyOpenCellsAndAreNoEntry) {
  const SudokuBoard start = withEntry(boardOfProblem(problem()), {1, 1}, 4);
  const SudokuBoard noted = withNoteToggled(start, {0, 0}, 7);
  EXPECT_EQ(noted.notes[0][0], noteBit(7));
  EXPECT_FALSE(noted.entered) << "a note is no entry";
  EXPECT_EQ(withNoteToggled(noted, {0, 0}, 7).notes[0][0], 0) << "a second time takes it out";
  // Notes are a bit set, so toggling 7, 2 and 9 in any order gives the same value.
  EXPECT_EQ(withNoteToggled(withNoteToggled(noted, {0, 0}, 2), {0, 0}, 9).notes[0][0],
            noteBit(2) | noteBit(7) | noteBit(9));
  struct Refused {
    const char* what;
    MyPosTuple cell;
    std::int32_t digit;
  };
  // start carries an entered mark at [1, 1], so equality also shows that a refused toggle does not
  // drop the mark as an accepted one does.
  for (const Refused& r : {Refused{"a given", {0, 3}, 2}, Refused{"an entered digit", {1, 1}, 2},
                           Refused{"off the board", {9, 0}, 2}, Refused{"no digit", {0, 0}, 0},
                           Refused{"past 9", {0, 0}, 10}}) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(withNoteToggled(start, r.cell, r.digit), start);
  }
  const SudokuBoard hinted = withHint(start, Hint{{0, 0}, 2});
  EXPECT_EQ(withNoteToggled(hinted, {0, 0}, 3), hinted) << "a hinted cell";
  EXPECT_EQ(withNotesCleared(start, {0, 0}), start) << "nothing to clear";
  const SudokuBoard cleared = withNotesCleared(noted, {0, 0});
  EXPECT_EQ(cleared.notes, Notes{});
  EXPECT_FALSE(cleared.entered);
}

// A digit entered is no candidate in its row, column or box any more; a hint or a clear
// empties only its own cell.
TEST_F(SudokuBoardValueTest, AnEntryClearsItsCellsNotesAndItsDigitAroundIt) {
  SudokuBoard board = boardOfProblem(problem());
  // Around [4, 1]: [4, 7] shares its row, [1, 1] and [6, 1] its column, [5, 2] and [3, 2] its box,
  // and [8, 8] none of them.
  const std::vector<MyPosTuple> open{{4, 1}, {4, 7}, {1, 1}, {6, 1}, {5, 2}, {3, 2}, {8, 8}};
  for (const MyPosTuple& cell : open) {
    for (const std::int32_t digit : {3, 6}) board = withNoteToggled(board, cell, digit);
  }
  const auto both = static_cast<CellNotes>(noteBit(3) | noteBit(6));
  // Toggles on a cell that takes no notes are refused silently, so this makes sure the setup
  // reached the cell that must stay untouched.
  ASSERT_EQ(board.notes[8][8], both);
  const SudokuBoard entered = withEntry(board, {4, 1}, 3);
  EXPECT_EQ(entered.notes[4][1], 0) << "its own cell";
  for (const MyPosTuple& peer : {MyPosTuple{4, 7}, {1, 1}, {6, 1}, {5, 2}, {3, 2}}) {
    SCOPED_TRACE(std::to_string(peer.x()) + "," + std::to_string(peer.y()));
    EXPECT_EQ(entered.notes[peer.x()][peer.y()], noteBit(6));
  }
  EXPECT_EQ(entered.notes[8][8], both) << "outside its row, column and box";

  const SudokuBoard clearedEntry = withEntry(board, {4, 1}, -1);
  EXPECT_EQ(clearedEntry.notes[4][1], 0);
  EXPECT_EQ(clearedEntry.notes[4][7], both) << "a clear takes no digit out around it";
  const SudokuBoard hinted = withHint(board, Hint{{4, 1}, 3});
  EXPECT_EQ(hinted.notes[4][1], 0);
  EXPECT_EQ(hinted.notes[4][7], both);
}

TEST_F(SudokuBoardValueTest, NotesThatCannotStandOnTheLevelAreRefused) {
  // The cells take the first 81 characters; cutting off the mark that follows lets each tail below
  // be tried on its own.
  const std::string digits =
      encodeSudokuBoard(withEntry(boardOfProblem(problem()), {1, 1}, 4)).substr(0, 81);
  ASSERT_EQ(digits.size(), 81u);
  EXPECT_TRUE(decodeSudokuBoard(digits + " 00:12 01:9", problem(), answer()));
  EXPECT_TRUE(decodeSudokuBoard(digits + " 1,1 00:12", problem(), answer()));
  // In order: a given, a cell with a digit, cells out of order, a cell twice, no digits, digits
  // descending, a digit repeated, a zero, a stray letter, a trailing space, a one-figure cell, row
  // 9, a wrong separator, no leading space, the mark after the notes, a trailing space after both
  // parts, and junk after the mark.
  for (const char* tail : {" 03:2", " 11:2", " 01:9 00:12", " 00:1 00:2", " 00:", " 00:21",
                           " 00:11", " 00:0", " 00:1a", " 00:1 ", " 0:1", " 90:1", " 00;1", "00:1",
                           " 00:12 1,1", " 1,1 00:12 ", " 1,1x"}) {
    SCOPED_TRACE(tail);
    EXPECT_FALSE(decodeSudokuBoard(digits + tail, problem(), answer()));
  }
}

TEST_F(SudokuBoardValueTest, AHintedCellNeedsTheAnswersDigitThere) {
  std::string text = encodeSudokuBoard(boardOfProblem(problem()));
  text[0] = '*';
  Grid noAnswer = answer();
  // '*' holds no digit, so decoding takes it from the answer; with -1 there the hinted cell would
  // have no digit, and the text is refused.
  noAnswer[0][0] = -1;
  EXPECT_TRUE(decodeSudokuBoard(text, problem(), answer()));
  EXPECT_FALSE(decodeSudokuBoard(text, problem(), noAnswer));
}

}  // namespace
}  // namespace tapgrid::sudoku
