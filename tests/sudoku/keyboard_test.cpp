// Desktop keys on the number picker: the same press, move and close as a tap.
#include "sudoku/keyboard.h"

#include <gtest/gtest.h>

#include "sudoku_fixture.h"

namespace tapgrid::sudoku {
namespace {

using testing::kPressTime;

// Each test begins with the picker open on [0, 0], an open cell, so the keys go to the picker. The
// return value of a key press only tells that the key was taken; the entry comes once the press
// time has run out, so the tests advance the clock before they read the board.
class SudokuKeyboardTest : public testing::SudokuTest {
 protected:
  void SetUp() override {
    startPlay();
    tapAndWait(cellName(0, 0));
    ASSERT_TRUE(shown("NumberPicker"));
  }
};

TEST_F(SudokuKeyboardTest, ADigitKeyPressesItsOptionLikeATap) {
  const float rest = object("Option_7").localScale().x;
  EXPECT_TRUE(engine.keyPress("7"));
  EXPECT_FLOAT_EQ(object("Option_7").localScale().x, rest - 0.01f);
  // One millisecond before the press ends nothing is entered yet, and the next millisecond
  // completes it, which pins the delay from both sides.
  engine.advance(kPressTime - 0.001);
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
  engine.advance(0.001);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
  EXPECT_EQ(cellPicture(0, 0), "sudoku_digit_7");
  EXPECT_FALSE(shown("NumberPicker"));
  // Closed, the picker hears no keys.
  EXPECT_FALSE(engine.keyPress("3"));
  engine.advance(kPressTime);
  EXPECT_EQ(board()[0][0], 7);
}

TEST_F(SudokuKeyboardTest, BackspaceAndDeleteChooseTheClearOption) {
  EXPECT_TRUE(engine.keyPress("4"));
  engine.advance(kPressTime);
  EXPECT_EQ(board()[0][0], 4);
  for (const char* key : {"Backspace", "Delete"}) {
    tapAndWait(cellName(0, 0));
    EXPECT_TRUE(engine.keyPress(key)) << key;
    engine.advance(kPressTime);
    EXPECT_EQ(board()[0][0], -1) << key;
  }
  // The 4 and the two clears make three moves: Delete finds the cell already empty and still
  // counts.
  EXPECT_EQ(label("Label_Moves"), "Moves : 3");
}

TEST_F(SudokuKeyboardTest, EscapeClosesWithoutAMove) {
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(kPressTime);
  EXPECT_FALSE(shown("NumberPicker"));
  EXPECT_EQ(label("Label_Moves"), "Moves : 0");
}

TEST_F(SudokuKeyboardTest, OtherKeysDoNothing) {
  // 10 and 11 start with a valid digit, so matching on the first character alone would take them
  // by mistake.
  for (const char* key : {"0", "a", "10", "Return", "", "11"}) {
    EXPECT_FALSE(engine.keyPress(key)) << key;
  }
  engine.advance(1.0);
  EXPECT_TRUE(shown("NumberPicker"));
  EXPECT_EQ(board(), problemOf(0));
}

TEST_F(SudokuKeyboardTest, KeysFasterThanThePressEnterOnlyTheFirst) {
  EXPECT_TRUE(engine.keyPress("1"));
  // The picker is still open during the first press, so this key is taken too, although its entry
  // never arrives.
  EXPECT_TRUE(engine.keyPress("2"));
  // Three press times are enough for both presses to end, so a second entry would show up in the
  // value and the move count.
  engine.advance(kPressTime * 3);
  // The first entry closes the picker, which stops the second press.
  EXPECT_EQ(board()[0][0], 1);
  EXPECT_EQ(label("Label_Moves"), "Moves : 1");
}

}  // namespace
}  // namespace tapgrid::sudoku
