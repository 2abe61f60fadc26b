// The number keyboard: key numbering, typing and deleting, retargeting, what it leaves in
// reach, and the desktop keys that press its keys.
#include "magic_square/ms_keyboard.h"

#include <gtest/gtest.h>

#include "ms_fixture.h"

namespace tapgrid::magic_square {
namespace {

using testing::kPressTime;

// Covers the number keyboard inside the play scene: what its keys hold, how digits gather in the
// input label and which cell receives them. Tapping a cell opens the keyboard or retargets it, and
// OK enters the digits and clears the input. Closing it through Reset, Hint or Verify keeps the
// digits for the next cell. Key presses act after a delay, so time must pass before a result is
// read.
class MagicSquareKeyboardTest : public testing::MagicSquareTest {
 protected:
  MS_Keyboard& keyboard() const { return *object("Keyboard").getComponent<MS_Keyboard>(); }
  std::int32_t keyValue(const std::string& name) const {
    return object(name).getComponent<MS_KeyboardElement>()->getMyValue();
  }
  void press(const std::string& key) {
    EXPECT_TRUE(engine.keyPress(key)) << key;
    engine.advance(kPressTime);
  }
};

TEST_F(MagicSquareKeyboardTest, KeysAreNumberedInListOrderWithZeroApart) {
  startPlay();
  tapAndWait(cellName(0, 0));
  const auto& keys = keyboard().optionList;
  // The ten entries are the digits 1 to 9 and Delete. A digit's value is its index plus one, while
  // Delete, at index 9, holds -1 instead of 10; the 0 key is not in the list.
  ASSERT_EQ(keys.size(), 10u);
  for (int k = 0; k < 9; ++k) {
    const std::string name = "Key_" + std::to_string(k + 1);
    EXPECT_EQ(keys[static_cast<std::size_t>(k)], &object(name));
    EXPECT_EQ(keyValue(name), k + 1);
    EXPECT_EQ(label(name), std::to_string(k + 1));
  }
  EXPECT_EQ(keys.back(), &object("Key_Delete"));
  EXPECT_EQ(keyValue("Key_Delete"), -1);
  EXPECT_EQ(keyValue("Key_0"), 0);
  EXPECT_EQ(label("Key_0"), "0");
  EXPECT_EQ(label("Key_Ok"), "OK");
}

TEST_F(MagicSquareKeyboardTest, TypingAppendsDeleteDropsAndUnconfirmedDigitsStay) {
  // Order 4 is needed here: it has a cell (3, 3) and accepts 12, being within 1 to 16.
  startPlay(1);
  tapAndWait(cellName(0, 0));
  type("120");
  EXPECT_EQ(label("Label_Input"), "120");
  tapAndWait("Key_Delete");
  EXPECT_EQ(label("Label_Input"), "12");
  // Reset and hints close the keyboard; what was typed waits for the next OK.
  tapAndWait("Button_Reset");
  EXPECT_FALSE(shown("Keyboard"));
  tapAndWait(cellName(3, 3));
  EXPECT_EQ(label("Label_Input"), "12");
  tapAndWait("Button_Hint");
  EXPECT_FALSE(shown("Keyboard"));
  // The hint may land on (3, 3), which then takes no taps, so the cell above stands in. One hint
  // cannot fill both.
  const int target = board()[3][3] == -1 ? 3 : 2;
  tapAndWait(cellName(target, 3));
  EXPECT_EQ(label("Label_Input"), "12");
  tapAndWait("Key_Ok");
  EXPECT_EQ(board()[target][3], 12);
  EXPECT_EQ(label("Label_Input"), "");
  tapAndWait(cellName(target, 3));
  // OK has just cleared the input, so Delete has nothing to drop and must leave it empty.
  tapAndWait("Key_Delete");
  EXPECT_EQ(label("Label_Input"), "");
}

TEST_F(MagicSquareKeyboardTest, AnotherCellRetargetsTheOpenKeyboard) {
  startPlay();
  tapAndWait(cellName(0, 0));
  type("3");
  tapAndWait(cellName(2, 1));
  EXPECT_TRUE(shown("Keyboard"));
  // The 3 was typed while (0, 0) was the target, but OK uses the target of that moment, (2, 1).
  tapAndWait("Key_Ok");
  EXPECT_EQ(board()[0][0], -1);
  EXPECT_EQ(board()[2][1], 3);
}

TEST_F(MagicSquareKeyboardTest, BoardAndButtonsStayInReachOfEveryOverlay) {
  startPlay(4);
  const char* reachable[] = {"Button_Verify", "Button_Hint",  "Button_Previous",
                             "Button_Next",   "Button_Reset", "Button_Home",
                             "Cell_0_0",      "Cell_6_6",     "Cell_3_3"};
  auto expectReachable = [&](const char* overlay) {
    for (const char* name : reachable) {
      const Vec3 centre = object(name).worldPosition();
      // The hit test must return the named object itself; an overlay lying in front and taking
      // taps would be returned instead.
      EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &object(name)) << name << overlay;
    }
  };
  tapAndWait(cellName(6, 6));
  ASSERT_TRUE(shown("Keyboard"));
  expectReachable(" under the keyboard");
  tapAndWait("Key_Ok");
  tapAndWait(cellName(6, 6));
  // Order 7 accepts 1 to 49, so 99 is refused and brings up the message.
  type("99");
  tapAndWait("Key_Ok");
  ASSERT_TRUE(shown("ErrorView"));
  expectReachable(" under a message");
  tapAndWait("Button_Verify");
  ASSERT_TRUE(shown("MessageView"));
  expectReachable(" under the result");
}

TEST_F(MagicSquareKeyboardTest, VerifyClosesTheKeyboardSoTheResultShows) {
  startPlay();
  tapAndWait(cellName(0, 0));
  type("4");
  tapAndWait("Button_Verify");
  EXPECT_FALSE(shown("Keyboard"));
  EXPECT_TRUE(shown("FailureImage"));
  tapAndWait(cellName(0, 0));
  EXPECT_EQ(label("Label_Input"), "4");
}

TEST_F(MagicSquareKeyboardTest, DesktopKeysPressTheKeysWhileTheKeyboardIsOpen) {
  startPlay(1);
  // The result tells whether the key was taken: a digit is declined before the keyboard opens and
  // again after Enter closes it.
  EXPECT_FALSE(engine.keyPress("1"));
  tapAndWait(cellName(1, 2));
  EXPECT_TRUE(engine.keyPress("1"));
  // The key runs its press, exactly as under a finger.
  EXPECT_FLOAT_EQ(object("Key_1").localScale().x, object("Key_2").localScale().x - 0.01f);
  engine.advance(kPressTime);
  press("7");
  press("0");
  EXPECT_EQ(label("Label_Input"), "170");
  // Both keys drop one digit, 170 to 17 to 1, and the 6 then makes 16, the largest number order 4
  // accepts.
  press("Backspace");
  press("Delete");
  EXPECT_EQ(label("Label_Input"), "1");
  press("6");
  EXPECT_FALSE(engine.keyPress("x"));
  press("Enter");
  EXPECT_EQ(board()[1][2], 16);
  EXPECT_FALSE(shown("Keyboard"));
  EXPECT_FALSE(engine.keyPress("5"));
}

}  // namespace
}  // namespace tapgrid::magic_square
