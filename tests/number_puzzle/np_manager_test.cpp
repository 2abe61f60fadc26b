// The play controller as the player meets it: the first board, moves and their count,
// the solved picture, Verify, Reset and the level buttons.
#include "number_puzzle/np_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "np_fixture.h"

namespace tapgrid::number_puzzle {
namespace {

using testing::kButtonTime;
using testing::kTileTime;

// Plays the scene through taps and timed engine steps, then compares the controller's board with
// the labels, materials and pictures on screen. A tap only starts a press; the move or button
// action follows when the press time has run out, so tests advance the clock before they look.
// Values of -1 stand for the hole, which a deal leaves in the bottom right corner. Random deals
// come from a seeded source, so a run repeats exactly. Later tests cover the number's glide, which
// runs after the values have already changed.
class NumberPuzzleManagerTest : public testing::NumberPuzzleTest {};

TEST_F(NumberPuzzleManagerTest, AFreshStartDealsThreeByThreeAtLevelZero) {
  startPlay();
  EXPECT_EQ(manager().getBoardSize(), 3);
  EXPECT_EQ(label("Label_Level"), "Level : 0");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  EXPECT_FALSE(shown("MessageView"));
  ASSERT_EQ(values().size(), 3u);
  EXPECT_EQ(values()[2][2], -1);
  // A deal must be neither finished already nor impossible to finish.
  EXPECT_FALSE(verifySolution(values()));
  EXPECT_TRUE(isSolvable(values()));
  EXPECT_EQ(shownNumbers(), asText(values()));
  EXPECT_TRUE(settings.entries().empty());  // starting writes nothing
}

TEST_F(NumberPuzzleManagerTest, TheStoredLevelPicksTheBoardAndTheLabel) {
  struct Case {
    int stored;
    int boardSize;
    const char* levelLabel;
  };
  // The level is the stored value modulo 7, taken as non-negative, and the side is the level plus
  // 3. So 13 gives level 6 and side 9, and -1 also gives 6, where the plain C++ remainder would be
  // -1. INT_MIN leaves -2, which becomes 5 and side 8; it cannot be negated without overflow.
  const Case cases[] = {
      {3, 6, "Level : 3"},  {6, 9, "Level : 6"},  {7, 3, "Level : 0"},
      {13, 9, "Level : 6"}, {-1, 9, "Level : 6"}, {INT_MIN, 8, "Level : 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    startPlay(c.stored);
    EXPECT_EQ(manager().getBoardSize(), c.boardSize);
    EXPECT_EQ(values().size(), static_cast<std::size_t>(c.boardSize));
    EXPECT_EQ(label("Label_Level"), c.levelLabel);
    EXPECT_EQ(settings.getInt("Np_Level", 0), c.stored);  // read, never rewritten
    EXPECT_NE(engine.scene()->find(cellName(c.boardSize - 1, c.boardSize - 1)), nullptr);
    // The row just past the edge must be missing. Going from side 9 to side 3 between cases, this
    // would also show cells left over from the larger board.
    EXPECT_EQ(engine.scene()->find(cellName(c.boardSize, 0)), nullptr);
  }
}

TEST_F(NumberPuzzleManagerTest, ASlideCountsWhenThePressEnds) {
  startPlay();
  const MyPosTuple tile = slidable();
  const MyPosTuple gap = hole();
  const std::int32_t number = values()[tile.x()][tile.y()];
  const Vec3 rest = object(cellName(tile)).localScale();
  tap(cellName(tile));
  // This 0.07 is a change of scale; the 0.07 in the next step is seconds, half of the press time.
  EXPECT_FLOAT_EQ(object(cellName(tile)).localScale().x, rest.x - 0.07f);
  engine.advance(0.07);
  EXPECT_FLOAT_EQ(object(cellName(tile)).localScale().x, rest.x);
  // Brings the clock to 0.139 s, a millisecond before the press ends, to show that nothing has
  // moved yet although the scale is back at rest.
  engine.advance(kTileTime - 0.07 - 0.001);
  EXPECT_EQ(values()[tile.x()][tile.y()], number);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  engine.advance(0.001);
  // The cells stay where they are and exchange contents, so value, label and material must all
  // change on both.
  EXPECT_EQ(values()[tile.x()][tile.y()], -1);
  EXPECT_EQ(values()[gap.x()][gap.y()], number);
  EXPECT_EQ(label(cellName(gap) + "_Number"), std::to_string(number));
  EXPECT_EQ(label(cellName(tile) + "_Number"), "");
  EXPECT_EQ(material(cellName(tile)), looks::kHoleMaterial);
  EXPECT_EQ(material(cellName(gap)), looks::kTileMaterial);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");
  EXPECT_EQ(manager().getTotalMoves(), 1);
}

TEST_F(NumberPuzzleManagerTest, TapsThatMoveNothingAnimateAndCountNothing) {
  startPlay();
  const TileGrid before = values();
  const MyPosTuple gap = hole();  // bottom-right after a deal
  // The hole itself, its diagonal neighbour, the far corner, and a tile in the hole's row but two
  // cells away. The last shows that a tap does not push a whole row.
  for (const MyPosTuple& pos : {gap, MyPosTuple(1, 1), MyPosTuple(0, 0), MyPosTuple(2, 0)}) {
    SCOPED_TRACE(cellName(pos));
    const Vec3 rest = object(cellName(pos)).localScale();
    tap(cellName(pos));
    EXPECT_LT(object(cellName(pos)).localScale().y, rest.y);  // the hole animates too
    engine.advance(kTileTime);
    EXPECT_EQ(object(cellName(pos)).localScale().y, rest.y);
  }
  EXPECT_EQ(values(), before);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  EXPECT_FALSE(shown("MessageView"));
}

TEST_F(NumberPuzzleManagerTest, QuickTapsEachActOnTheBoardAsItIsThen) {
  startPlay(2);  // 5 x 5
  // The same tile twice, and both tiles beside the hole, each pair well inside one press.
  const MyPosTuple above(3, 4);
  // Beside the hole at (4, 4) when tapped, but only diagonal to it once the first press has moved
  // the hole to (3, 4). The three presses end at 0.14, 0.16 and 0.18 s, and each is judged at its
  // own end.
  const MyPosTuple left(4, 3);
  const std::int32_t aboveNumber = values()[3][4];
  tap(cellName(above));
  engine.advance(0.02);
  tap(cellName(above));
  engine.advance(0.02);
  tap(cellName(left));
  engine.advance(0.5);
  // The first press slid the tile down; the second found its cell empty; the third found
  // no empty neighbour any more.
  EXPECT_EQ(values()[4][4], aboveNumber);
  EXPECT_EQ(values()[3][4], -1);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");
  EXPECT_TRUE(isSolvable(values()));
  EXPECT_EQ(shownNumbers(), asText(values()));

  // Fast back-and-forth taps on the two cells either side of the hole: every press moves.
  for (int k = 0; k < 6; ++k) {
    // The hole is at (3, 4) on even turns and at (4, 4) on odd ones, so the tapped cell always
    // holds the tile that can move.
    tap(cellName(k % 2 == 0 ? MyPosTuple(4, 4) : MyPosTuple(3, 4)));
    engine.advance(kTileTime);
  }
  // One move from the quick taps plus six here. An even number of moves also puts the hole back at
  // (3, 4).
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 7");
  EXPECT_EQ(values()[3][4], -1);
  EXPECT_EQ(shownNumbers(), asText(values()));
}

TEST_F(NumberPuzzleManagerTest, TheSolvingMoveShowsSuccessAtOnceAndPlayGoesOn) {
  startPlay();
  const std::vector<MyPosTuple> taps = solutionTaps(values());
  // The loop bound and the last tap below both rely on at least one move being left.
  ASSERT_FALSE(taps.empty());
  // Stops one tap short. The search ends at the first solved position it reaches, so no earlier
  // step is solved and the message must still be hidden.
  for (std::size_t i = 0; i + 1 < taps.size(); ++i) tapTile(taps[i]);
  EXPECT_FALSE(shown("MessageView"));
  tapTile(taps.back());
  EXPECT_TRUE(verifySolution(values()));
  EXPECT_EQ(shownNumbers(), (std::vector<std::vector<std::string>>{
                                {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", ""}}));
  EXPECT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(shown("FailureImage"));
  const std::string moves = "Total Moves : " + std::to_string(taps.size());
  EXPECT_EQ(label("Label_Moves"), moves);

  // Still playable; the picture stays through later moves.
  tapTile(MyPosTuple(1, 2));
  EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(taps.size() + 1));
  EXPECT_TRUE(shown("SuccessImage"));
  tapButton("Button_Verify");
  EXPECT_TRUE(shown("FailureImage"));
  EXPECT_FALSE(shown("SuccessImage"));
}

TEST_F(NumberPuzzleManagerTest, FailureStaysThroughMovesAndResetDealsAgainKeepingTheCount) {
  startPlay();
  // A fresh deal is never in solved order, so Verify must fail without any move.
  tapButton("Button_Verify");
  EXPECT_TRUE(shown("MessageView"));
  EXPECT_TRUE(shown("FailureImage"));
  EXPECT_FALSE(shown("SuccessImage"));
  // Twelve moves: the tile above the hole, down and back up.
  for (int k = 0; k < 12; ++k) tapTile(k % 2 == 0 ? MyPosTuple(1, 2) : MyPosTuple(2, 2));
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 12");
  EXPECT_TRUE(shown("FailureImage"));

  // After an even number of back-and-forth moves this is the dealt board again, so the comparison
  // below is between two deals.
  const TileGrid before = values();
  tapButton("Button_Reset");
  EXPECT_FALSE(shown("MessageView"));
  // Reset keeps the move count, unlike the level buttons, which start it again from zero.
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 12");
  EXPECT_EQ(label("Label_Level"), "Level : 0");
  EXPECT_NE(values(), before);
  EXPECT_EQ(values()[2][2], -1);
  EXPECT_TRUE(isSolvable(values()));
  EXPECT_EQ(shownNumbers(), asText(values()));
}

TEST_F(NumberPuzzleManagerTest, TheSameSeedDealsTheSameBoards) {
  startPlay(1);
  const TileGrid first = values();
  tapButton("Button_Reset");
  // The second deal goes on from where the random source stood, so it differs from the first even
  // at the same level.
  const TileGrid second = values();
  EXPECT_NE(first, second);

  MemorySettingsStore otherSettings;
  otherSettings.setInt("Np_Level", 1);
  RecordingServices otherServices;
  // Must match the seed of the fixture's own random source; if one changes without the other, the
  // boards no longer agree.
  RandomSource sameSeed{20240611u};
  Engine other(otherSettings, otherServices, sameSeed);
  ASSERT_TRUE(registerAllScenes(other).empty());
  // The level is stored and the scenes are registered before this start, as in the fixture, so
  // both engines make their first deal under the same conditions.
  ASSERT_TRUE(other.start(kPlayScene));
  const auto* controller = other.scene()->find("Manager")->getComponent<NP_Manager>();
  EXPECT_EQ(controller->board(), first);
}

TEST_F(NumberPuzzleManagerTest, LevelButtonsStoreTheNextLevelAndStartAFreshCount) {
  struct Case {
    int stored;
    const char* button;
    int storedAfter;
    int boardAfter;
  };
  // The stored value is first reduced to a level from 0 to 6. Next stores that level plus one
  // without wrapping, so 6 becomes 7, which reads as level 0 and side 3. Previous wraps below
  // zero, so 0 becomes 6 and side 9. From 13 the level is 6, so Previous stores 5.
  const Case cases[] = {
      {0, "Button_Previous", 6, 9}, {6, "Button_Next", 7, 3},  {7, "Button_Next", 1, 4},
      {3, "Button_Previous", 2, 5}, {-1, "Button_Next", 7, 3}, {13, "Button_Previous", 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.button);
    startPlay(c.stored);
    // One move first, so that the zero at the end shows a count started afresh.
    tapTile(slidable());
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");
    tap(c.button);
    // Just before the press ends the setting must still hold its old value; the last millisecond
    // triggers the write and the new board.
    engine.advance(kButtonTime - 0.001);
    EXPECT_EQ(settings.getInt("Np_Level", 0), c.stored);
    engine.advance(0.001);
    EXPECT_EQ(settings.getInt("Np_Level", 0), c.storedAfter);
    EXPECT_EQ(engine.sceneName(), kPlayScene);
    EXPECT_EQ(manager().getBoardSize(), c.boardAfter);
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  }
}

TEST_F(NumberPuzzleManagerTest, HomeReturnsToTheLandingScreenAndKeepsTheLevel) {
  startPlay(4);
  tapButton("Button_Home");
  EXPECT_EQ(engine.sceneName(), kLandingScene);
  EXPECT_EQ(settings.getInt("Np_Level", 0), 4);
}

TEST_F(NumberPuzzleManagerTest, ButtonValuesOutsideTheListDoNothing) {
  startPlay();
  const TileGrid before = values();
  // These calls go straight to the controller, because no button or cell on screen could send such
  // values. On this board (3, 3) is the first position past the corner.
  manager().ButtonCLicked(static_cast<NP_GameGunctionalities>(9));
  manager().gridElementCLicked(MyPosTuple(-1, 7));
  manager().gridElementCLicked(MyPosTuple(3, 3));
  // Gives an action that was wrongly queued time to run before the checks.
  engine.advance(1.0);
  EXPECT_EQ(engine.sceneName(), kPlayScene);
  EXPECT_EQ(values(), before);
  EXPECT_EQ(manager().getTotalMoves(), 0);
  EXPECT_FALSE(shown("MessageView"));
}

}  // namespace
}  // namespace tapgrid::number_puzzle

namespace tapgrid::number_puzzle {
namespace {

using testing::NumberPuzzleTest;

// The number moves on screen, the values when they always did; a stuck tile only shakes.
TEST_F(NumberPuzzleTest, TheMovedNumberGlidesIntoTheHoleAndAStuckTileShakes) {
  startPlay(0);
  const MyPosTuple gap = hole();
  // Taken from the hole's own row, so the glide runs along x, the axis measured below. After a
  // deal the hole is at (2, 2) and this is (2, 1).
  const MyPosTuple neighbour(gap.x(), gap.y() > 0 ? gap.y() - 1 : gap.y() + 1);
  const float from = object(cellName(neighbour)).worldPosition().x;
  const float to = object(cellName(gap)).worldPosition().x;
  const std::string number = label(cellName(neighbour) + "_Number");
  tapAndWait(cellName(neighbour), kTileTime);
  EXPECT_EQ(label(cellName(gap) + "_Number"), number) << "the values change at the press's end";
  // Follows the label of the cell that was the hole: the number now belongs to it, but is first
  // drawn at the place it came from.
  const auto numberX = [this, gap] { return object(cellName(gap) + "_Number").worldPosition().x; };
  EXPECT_NEAR(numberX(), from, 1e-4) << "it starts where it stood";
  // Partway through the glide the number must be clear of both ends, which rules out a jump.
  engine.advance(0.05);
  EXPECT_GT(std::abs(numberX() - from), 0.1f);
  EXPECT_GT(std::abs(numberX() - to), 0.1f);
  engine.advance(0.06);
  EXPECT_NEAR(numberX(), to, 1e-4) << "in the hole within 0.11 s";

  // A tile two cells from the hole cannot move: its number shakes and comes back.
  const MyPosTuple gapNow = hole();
  // Two rows away in the same column, on whichever side has room. The hole has moved to the
  // neighbour's old cell, so it is looked up again first.
  MyPosTuple stuck(gapNow.x() >= 2 ? gapNow.x() - 2 : gapNow.x() + 2, gapNow.y());
  // This local copy hides the method of the same name, hence the explicit this-> below.
  const auto values = this->values();
  const float rest = object(cellName(stuck) + "_Number").worldPosition().x;
  tapAndWait(cellName(stuck), kTileTime);
  EXPECT_EQ(this->values(), values);
  // The shake begins when the press ends, so the number is already off its place here, while the
  // board is unchanged.
  EXPECT_NE(object(cellName(stuck) + "_Number").worldPosition().x, rest);
  engine.advance(0.5);
  EXPECT_NEAR(object(cellName(stuck) + "_Number").worldPosition().x, rest, 1e-4);
}

TEST_F(NumberPuzzleTest, UnderReducedMotionNumbersJumpAsBefore) {
  // Set before the scene starts, so the whole run is under reduced motion.
  engine.setReducedMotion(true);
  startPlay(0);
  const MyPosTuple gap = hole();
  const MyPosTuple neighbour(gap.x(), gap.y() > 0 ? gap.y() - 1 : gap.y() + 1);
  tapAndWait(cellName(neighbour), kTileTime);
  // Checked at the press's end with no more engine time, the moment when a gliding number would
  // still stand at its old cell.
  EXPECT_NEAR(object(cellName(gap) + "_Number").worldPosition().x,
              object(cellName(gap)).worldPosition().x, 1e-4);
}

}  // namespace
}  // namespace tapgrid::number_puzzle
