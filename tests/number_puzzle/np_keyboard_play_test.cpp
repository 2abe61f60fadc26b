// The sliding puzzle by keyboard alone: each arrow slides the tile on its far side of the
// hole into it.
#include <gtest/gtest.h>

#include "tests/number_puzzle/np_fixture.h"
#include "tests/support/key_script.h"

namespace tapgrid::number_puzzle::testing {
namespace {

using tapgrid::testing::runScript;

class NumberPuzzleKeyboardTest : public NumberPuzzleTest {
 protected:
  // Row and column of the hole.
  std::pair<int, int> hole() const {
    for (int r = 0; r < static_cast<int>(values().size()); ++r) {
      for (int c = 0; c < static_cast<int>(values().size()); ++c) {
        if (values()[r][c] == kEmptyGridValue) return {r, c};
      }
    }
    return {-1, -1};
  }
};

// The arrow that slides the tile at `tile` into the neighbouring hole.
std::string arrowFor(std::pair<int, int> hole, const MyPosTuple& tile) {
  if (tile.y() == hole.second + 1) return "ArrowLeft";
  if (tile.y() == hole.second - 1) return "ArrowRight";
  if (tile.x() == hole.first + 1) return "ArrowUp";
  return "ArrowDown";
}

TEST_F(NumberPuzzleKeyboardTest, ADealIsSolvedWithArrowsOnly) {
  startPlay();
  ASSERT_EQ(values().size(), 3u);
  const std::vector<MyPosTuple> taps = solutionTaps(values());
  ASSERT_FALSE(taps.empty());
  // Each arrow follows from the hole before it, as the player sees it.
  std::pair<int, int> at = hole();
  std::vector<std::string> lines;
  for (const MyPosTuple& tile : taps) {
    lines.push_back("key " + arrowFor(at, tile));
    lines.emplace_back("wait 0.2");
    at = {tile.x(), tile.y()};
  }
  runScript(engine, lines);
  EXPECT_TRUE(verifySolution(values()));
  EXPECT_TRUE(shown("SuccessImage"));
}

TEST_F(NumberPuzzleKeyboardTest, EachArrowSlidesTheTileFromItsFarSideAndAnEdgeDoesNothing) {
  startPlay();
  ASSERT_EQ(hole(), std::make_pair(2, 2)) << "a deal leaves the hole bottom right";
  struct Case {
    const char* key;
    std::pair<int, int> holeAfter;
  };
  const Case cases[] = {
      {"ArrowLeft", {2, 2}},   // nothing right of the hole
      {"ArrowUp", {2, 2}},     // nothing below it
      {"ArrowRight", {2, 1}},  // the tile left of it slides right
      {"ArrowDown", {1, 1}},   // the tile above it slides down
      {"ArrowLeft", {1, 2}},  {"ArrowUp", {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    runScript(engine, {std::string("key ") + c.key, "wait 0.2"});
    EXPECT_EQ(hole(), c.holeAfter);
  }
}

}  // namespace
}  // namespace tapgrid::number_puzzle::testing
