// The board in a real play scene: its looks after a fill, an entry, a clear and a hint.
#include <gtest/gtest.h>

#include "sudoku/resorce_manager.h"
#include "sudoku/sub_grid.h"
#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

using testing::kPressTime;

// Reads the board in two ways, as the grid of values and as each cell's picture, material and tap
// state, and checks that they agree after fills, entries, clears and hints. The fixture opens the
// play scene first, so the cells start from the problem at level index 0. Some tests go through
// taps and the picker, others call the MainGrid on the Board object directly, and the last needs
// no scene.
class SudokuBoardTest : public testing::SudokuTest {
 protected:
  void SetUp() override { startPlay(); }
  MainGrid& mainGrid() const { return *object("Board").getComponent<MainGrid>(); }
};

TEST_F(SudokuBoardTest, AFillKeepsValuesCellsAndPositionsInStep) {
  const Grid problem = problemOf(0);
  EXPECT_EQ(board(), problem);
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(object("Row_" + std::to_string(row)).getComponent<SubGrid>()->myRowNum, row);
    for (int column = 0; column < 9; ++column) {
      const GridElement& element = cell(row, column);
      EXPECT_EQ(element.getMyValue(), problem[row][column]);
      // A position's x is the row and its y the column; swapping them would fail on the cells off
      // the diagonal.
      EXPECT_EQ(element.getMyPos().x(), row);
      EXPECT_EQ(element.getMyPos().y(), column);
      EXPECT_EQ(element.getIsClickable(), problem[row][column] == -1);
    }
  }
}

TEST_F(SudokuBoardTest, GivenAndOpenCellsLookDifferentAndOnlyOpenOnesTakeTaps) {
  // [0, 3] is a given 1.
  EXPECT_EQ(cellPicture(0, 3), "sudoku_digit_1");
  EXPECT_EQ(cellMaterial(0, 3), looks::kPrefilledCellMaterial);
  const Vec3 restScale = object(cellName(0, 3)).localScale();
  tap(cellName(0, 3));
  EXPECT_EQ(object(cellName(0, 3)).localScale(), restScale);  // not even a press
  // Lets a full press time pass, so that a picker opening late would be caught as well.
  engine.advance(kPressTime);
  EXPECT_FALSE(shown("NumberPicker"));

  EXPECT_EQ(cellPicture(0, 0), std::nullopt);
  EXPECT_EQ(cellMaterial(0, 0), looks::kOpenCellMaterial);
  tapAndWait(cellName(0, 0));
  EXPECT_TRUE(shown("NumberPicker"));
}

TEST_F(SudokuBoardTest, AnEntryAndAClearLeaveTheCellOpen) {
  enter(0, 0, "5");
  EXPECT_EQ(board()[0][0], 5);
  EXPECT_EQ(cellPicture(0, 0), "sudoku_digit_5");
  EXPECT_EQ(cellMaterial(0, 0), looks::kOpenCellMaterial);  // an entry, not a given
  EXPECT_TRUE(cell(0, 0).getIsClickable());

  enter(0, 0, "Clear");
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_EQ(cellPicture(0, 0), std::nullopt);
  EXPECT_EQ(cellMaterial(0, 0), looks::kOpenCellMaterial);
  tapAndWait(cellName(0, 0));
  EXPECT_TRUE(shown("NumberPicker"));
}

TEST_F(SudokuBoardTest, AHintedCellBecomesAGivenUntilTheNextFill) {
  mainGrid().updateSpecificGridElementForHint(MyPosTuple(0, 0), 2);
  EXPECT_EQ(board()[0][0], 2);
  EXPECT_EQ(cellPicture(0, 0), "sudoku_digit_2");
  EXPECT_EQ(cellMaterial(0, 0), looks::kPrefilledCellMaterial);
  tapAndWait(cellName(0, 0));
  EXPECT_FALSE(shown("NumberPicker"));

  // The same problem is filled in again: [0, 0] goes from the hinted 2 back to -1, so it loses its
  // picture and takes taps again.
  mainGrid().setGridValues(bank().getProblem(0));
  EXPECT_EQ(cellPicture(0, 0), std::nullopt);
  EXPECT_TRUE(cell(0, 0).getIsClickable());
}

TEST_F(SudokuBoardTest, PositionsOffTheBoardChangeNothing) {
  const Grid before = board();
  // The three calls break the range in different ways: a row one too high, a row below zero and a
  // column far too high. A check of one coordinate only, or of the upper end only, would let one
  // of them through.
  mainGrid().updateSpecificGridElement(MyPosTuple(9, 0), 4);
  mainGrid().updateSpecificGridElementForHint(MyPosTuple(-1, 3), 4);
  mainGrid().updateSpecificGridElement(MyPosTuple(0, 81), 4);
  EXPECT_EQ(board(), before);
}

TEST_F(SudokuBoardTest, AShortTextMakesZeroCellsWithoutPicturesOrTaps) {
  mainGrid().setGridValues("3,-1");
  EXPECT_EQ(cellPicture(0, 0), "sudoku_digit_3");
  EXPECT_TRUE(cell(0, 1).getIsClickable());
  // [4, 4] lies beyond the two values in the text and reads 0, which is neither a digit nor the -1
  // of an open cell. It therefore has no picture and takes no taps, though it wears the open
  // material.
  EXPECT_EQ(board()[4][4], 0);
  EXPECT_EQ(cellPicture(4, 4), std::nullopt);
  EXPECT_EQ(cellMaterial(4, 4), looks::kOpenCellMaterial);
  EXPECT_FALSE(cell(4, 4).getIsClickable());
}

TEST(SudokuResources, DigitPicturesAreClampedAboveAndAbsentBelowOne) {
  ResorceManager resources;
  // The list is still empty, so even a valid digit has to give no picture instead of indexing into
  // it.
  EXPECT_EQ(resources.getNumericSprite(3), std::nullopt);  // no pictures at all
  for (int digit = 1; digit <= 9; ++digit) {
    resources.arrayOfNumberSprites.push_back(looks::digitPicture(digit));
  }
  struct Case {
    int number;
    std::optional<std::string> picture;
  };
  // With nine pictures, 12 and INT_MAX both come down to the ninth. INT_MIN is there because
  // taking 1 from it before the range check would overflow.
  const Case cases[] = {{1, "sudoku_digit_1"},      {9, "sudoku_digit_9"}, {12, "sudoku_digit_9"},
                        {0, std::nullopt},          {-1, std::nullopt},    {INT_MIN, std::nullopt},
                        {INT_MAX, "sudoku_digit_9"}};
  for (const Case& c : cases)
    EXPECT_EQ(resources.getNumericSprite(c.number), c.picture) << c.number;
}

}  // namespace
}  // namespace tapgrid::sudoku
