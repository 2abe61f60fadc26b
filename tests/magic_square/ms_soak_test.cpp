// Taps in any order at any speed: after every event the play scene still keeps its rules
// (no repeated or out-of-range number, hints the solution's and within the limit, the moves
// label showing the count, every running sum its line's, the typed number previewed only in
// the cell it is typed for), undo and redo included.
#include "magic_square/ms_invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ms_fixture.h"

namespace tapgrid::magic_square {
namespace {

class MagicSquareSoakTest : public testing::MagicSquareTest {
 protected:
  // Active objects a player can tap, leaving out Home so the game stays on the board.
  std::vector<GameObject*> targets() const {
    std::vector<GameObject*> found;
    for (const auto& object : engine.scene()->objects()) {
      const std::string& name = object->name();
      const bool wanted = name.rfind("Cell_", 0) == 0 || name.rfind("Key_", 0) == 0 ||
                          (name.rfind("Button_", 0) == 0 && name != "Button_Home");
      if (wanted && object->tappable() && object->activeInHierarchy())
        found.push_back(object.get());
    }
    return found;
  }
};

TEST_F(MagicSquareSoakTest, RandomPlayKeepsTheBoardSound) {
  RandomSource choices(2024u);
  startPlay();
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty());
  int verified = 0;
  int refused = 0;
  for (int event = 0; event < 1500; ++event) {
    std::string what;
    if (choices.range(0, 2) == 0) {
      // A whole entry: a cell, a number that may be taken already, OK; all at speed.
      const int n = manager().getBoardSize();
      const std::string cell = cellName(choices.range(0, n), choices.range(0, n));
      const std::string number = std::to_string(choices.range(1, n * n + 1));
      what = "entering " + number + " at " + cell;
      tapAndWait(cell);
      for (const char digit : number) {
        if (shown("Keyboard")) tapOn(object(std::string("Key_") + digit));
        engine.advance(choices.range(1, 5) * 0.05);
      }
      if (shown("Keyboard")) tapAndWait("Key_Ok");
      if (shown("ErrorView")) ++refused;
    } else {
      // Any tap at all, leaving out Home so the game stays on the board; level changes
      // are rare, so boards fill up.
      const std::vector<GameObject*> live = targets();
      ASSERT_FALSE(live.empty());
      GameObject* target =
          live[static_cast<std::size_t>(choices.range(0, static_cast<int>(live.size())))];
      what = "tapping " + target->name();
      const bool levelButton =
          target->name() == "Button_Next" || target->name() == "Button_Previous";
      if (levelButton && choices.range(0, 8) != 0) continue;
      tapOn(*target);
      engine.advance(choices.range(1, 6) * 0.05);
    }
    ASSERT_EQ(engine.sceneName(), kPlayScene);
    if (shown("MessageView")) ++verified;
    const std::vector<std::string> broken = checkInvariants(*engine.scene());
    ASSERT_TRUE(broken.empty()) << "after " << what << ": " << broken.front();
  }
  EXPECT_GT(verified, 0);
  EXPECT_GT(refused, 0);
}

TEST_F(MagicSquareSoakTest, OtherScenesAlwaysPass) {
  ASSERT_TRUE(engine.start(kLandingScene));
  EXPECT_TRUE(checkInvariants(*engine.scene()).empty());
}

}  // namespace
}  // namespace tapgrid::magic_square
