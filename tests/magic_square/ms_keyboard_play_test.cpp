// The magic square by keyboard alone: the cursor opens the keypad, digits type, Enter
// confirms and Escape closes it.
#include <gtest/gtest.h>

#include "tests/magic_square/ms_fixture.h"
#include "tests/support/key_script.h"

namespace tapgrid::magic_square::testing {
namespace {

using tapgrid::testing::appendCursorTo;
using tapgrid::testing::runScript;

// Plays the scene through scripts of key presses and waits, then checks what is shown and what the
// board holds. For each cell a script moves the cursor, opens the keypad, types the digits and
// confirms. Waits are needed between these steps because a press acts 0.2 s after it starts.
class MagicSquareKeyboardPlayTest : public MagicSquareTest {};

TEST_F(MagicSquareKeyboardPlayTest, AWholeSquareIsSolvedWithKeysOnly) {
  startPlay(0);
  const int size = manager().getBoardSize();
  const Grid solution = manager().getSolutionMatrix();
  std::vector<std::string> lines;
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      appendCursorTo(lines, size, r, c);
      lines.emplace_back("key Space");
      // Waiting longer than the press makes sure the keypad is open before the first digit
      // arrives.
      lines.emplace_back("wait 0.3");
      for (const char digit : std::to_string(solution[r][c])) {
        lines.push_back(std::string("key ") + digit);
        lines.emplace_back("wait 0.2");
      }
      lines.emplace_back("key Enter");
      lines.emplace_back("wait 0.3");
    }
  }
  runScript(engine, lines);
  // The last Enter fills the board, which verifies it at once, so no Verify press is scripted.
  EXPECT_TRUE(shown("SuccessImage"));
}

TEST_F(MagicSquareKeyboardPlayTest, EscapeClosesTheKeypadBeforeItLeavesTheBoard) {
  startPlay(0);
  runScript(engine,
            {"key ArrowRight", "key ArrowRight", "key Enter", "wait 0.3", "key 4", "wait 0.2"});
  ASSERT_TRUE(shown("Keyboard"));
  EXPECT_EQ(label("Label_Input"), "4");
  EXPECT_TRUE(engine.keyPress("Escape"));
  EXPECT_FALSE(shown("Keyboard"));
  EXPECT_EQ(board()[0][1], kEmptyGridValue) << "nothing typed was entered";
  EXPECT_EQ(engine.sceneName(), kPlayScene);
  // With the keypad closed, the same key leaves the board.
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(0.5);
  EXPECT_EQ(engine.sceneName(), kLandingScene);
}

}  // namespace
}  // namespace tapgrid::magic_square::testing
