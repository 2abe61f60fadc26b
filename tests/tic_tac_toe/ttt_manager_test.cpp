// Matches on the real engine: turns, the computer's answer, the win highlight and its
// timing, draws, the function buttons, and taps that must not become moves.
#include "tic_tac_toe/ttt_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

using testing::kO;
using testing::kOTurn;
using testing::kPressTime;
using testing::kX;
using testing::kXTurn;

// The cases drive the clock by hand: a tap starts a press, and the move lands once kPressTime has
// been advanced. tapCell leaves the press pending, for tests that look inside it, while play lets
// it finish. Marks are read from the manager's board and the red highlight from the symbol labels,
// so both the state and what is shown are checked.
class TTT_ManagerTest : public testing::TicTacToeTest {
 protected:
  using Moves = std::vector<std::pair<int, int>>;
  // Each move finishes its press before the next one starts, so marks alternate in list order,
  // beginning with X on a fresh friend match.
  void playAll(const Moves& moves) {
    for (const auto& [row, column] : moves) play(row, column);
  }
  // Searching backwards from position 0 can match only at the start of the string, which makes
  // this a prefix test.
  bool red(int row, int column) const { return symbol(row, column).rfind("<color=red>", 0) == 0; }
  int redCells() const {
    const int n = manager().getBoardSize();
    int count = 0;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) count += red(r, c) ? 1 : 0;
    }
    return count;
  }
};

TEST_F(TTT_ManagerTest, TheStoredLevelPicksTheBoardAndTheLabelsStartFresh) {
  struct Case {
    std::optional<int> stored;
    int boardSize;
    const char* levelLabel;
  };
  // The stored number wraps over five levels and the board has three more cells a side than the
  // level: 12 wraps to 2, giving 5 x 5 and "Level : 3", and -1 wraps to 4, giving 7 x 7. The case
  // with nothing stored has to come first, since the later ones leave their value in the settings.
  const Case cases[] = {{std::nullopt, 3, "Level : 1"},
                        {0, 3, "Level : 1"},
                        {2, 5, "Level : 3"},
                        {4, 7, "Level : 5"},
                        {5, 3, "Level : 1"},
                        {-1, 7, "Level : 5"},
                        {12, 5, "Level : 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelLabel + std::string(" from ") +
                 (c.stored ? std::to_string(*c.stored) : "nothing"));
    startMatch(c.stored);
    EXPECT_EQ(manager().getBoardSize(), c.boardSize);
    EXPECT_EQ(manager().board().size(), c.boardSize);
    // Rows count from 0, so the row numbered boardSize is the first one past the edge and must
    // have no cell object.
    EXPECT_EQ(engine.scene()->find(cellName(c.boardSize, 0)), nullptr);
    EXPECT_EQ(label("Label_Level"), c.levelLabel);
    EXPECT_EQ(label("Label_Turn"), kXTurn);
    EXPECT_EQ(label("Label_Player1"), std::string("Player 1 : ") + kX);
    EXPECT_EQ(label("Label_Player2"), std::string("Player 2 : ") + kO);
    EXPECT_FALSE(shown("MatchResult"));
    EXPECT_EQ(marksOf(0) + marksOf(1), 0);
  }
}

TEST_F(TTT_ManagerTest, FriendsTakeTurnsAndNothingMovesByItself) {
  // Level 1 is the 4 x 4 board, so that cell (3, 3) exists.
  startFriendMatch(1);
  play(0, 0);
  EXPECT_EQ(label("Label_Turn"), kOTurn);
  EXPECT_EQ(marksOf(1), 0);
  play(3, 3);
  EXPECT_EQ(symbol(3, 3), kO);
  EXPECT_EQ(label("Label_Turn"), kXTurn);
  // A long wait with no taps: a friend's match must not answer by itself, however much time
  // passes.
  engine.advance(5.0);
  EXPECT_EQ(marksOf(0), 1);
  EXPECT_EQ(marksOf(1), 1);
  EXPECT_EQ(manager().getTotalClicks(), 2);
}

TEST_F(TTT_ManagerTest, TheComputerAnswersEveryMoveWithOneOInTheSameStep) {
  // A missing key has to mean the same as a stored 1. The unset case runs first because startMatch
  // leaves the key in the settings.
  for (const std::optional<int> opponent : {std::optional<int>(), std::optional<int>(1)}) {
    SCOPED_TRACE(opponent ? "stored 1" : "nothing stored");
    startMatch(2, opponent);
    EXPECT_EQ(manager().getComputerPlayerNum(), 1);
    const std::pair<int, int> moves[] = {{2, 2}, {0, 0}, {4, 4}};
    int expectedX = 0;
    for (const auto& [row, column] : moves) {
      // A skipped move leaves expectedX alone, so the counts below still match the moves really
      // made.
      if (valueAt(row, column) != -1) continue;  // the computer took it
      tapCell(row, column);
      // The wait is split a millisecond before the press ends: up to there O has only its earlier
      // answers, and the last millisecond must bring X's mark and O's reply together.
      engine.advance(kPressTime - 0.001);
      EXPECT_EQ(marksOf(1), expectedX);
      engine.advance(0.001);
      ++expectedX;
      EXPECT_EQ(marksOf(0), expectedX);
      EXPECT_EQ(marksOf(1), expectedX) << "answered at once";
      EXPECT_EQ(label("Label_Turn"), kXTurn);
    }
    // Guards the skip above: if the computer had taken both later cells, the loop would have
    // checked a single move.
    EXPECT_GE(expectedX, 2);
  }
}

TEST_F(TTT_ManagerTest, TheSameSeedPlaysTheSameMatch) {
  // Each call builds an engine with its own settings, services and random source, so the seed is
  // the only input. It returns the whole 7 x 7 board row by row, which makes a difference in one
  // reply show up.
  const auto replies = [](std::uint32_t seed) {
    MemorySettingsStore store;
    RecordingServices recorded;
    RandomSource source(seed);
    Engine run(store, recorded, source);
    registerAllScenes(run);
    store.setInt("TTT_Level", 4);
    run.start(kMatchScene);
    std::vector<std::int32_t> cells;
    for (int step = 0; step < 4; ++step) {
      // The taps walk down the anti-diagonal: (0, 6), (1, 5), (2, 4), (3, 3). If the computer
      // already holds one of these, that tap changes nothing, and does so in both runs.
      const GameObject* cell = run.scene()->find(cellName(step, 6 - step));
      const Vec3 centre = cell->worldPosition();
      run.tapAt(centre.x, centre.y);
      run.advance(kPressTime);
    }
    const auto& board = run.scene()->find("Manager")->getComponent<TTT_Manager>()->board();
    for (int r = 0; r < board.size(); ++r) {
      for (int c = 0; c < board.size(); ++c) cells.push_back(board.at({r, c}));
    }
    return cells;
  };
  EXPECT_EQ(replies(99u), replies(99u));
}

TEST_F(TTT_ManagerTest, AWinLightsItsLineCellByCellThenOpensTheResult) {
  struct Case {
    int level;
    double panelAfter;
  };
  // The delay counts from the deciding move: 0.1 s for each cell of the line plus 0.5 s, so 0.3 +
  // 0.5 = 0.8 on 3 x 3 and 0.7 + 0.5 = 1.2 on 7 x 7.
  for (const Case& c : {Case{0, 0.8}, Case{4, 1.2}}) {
    const int n = c.level + 3;
    SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n));
    startFriendMatch(c.level);
    // X takes row 0 left to right, O answers in row 1.
    for (int column = 0; column + 1 < n; ++column) playAll({{0, column}, {1, column}});
    // The last move is tapped and advanced by exactly its press, so the clock stands at the moment
    // of the win and the steps below can be measured from it.
    tapCell(0, n - 1);
    engine.advance(kPressTime);
    EXPECT_EQ(manager().getMatchStatus(), TTT_ResultStatus::Won);
    // The first cell is red at the moment of the win and one more follows every 0.1 s, so column +
    // 1 cells are lit at each check.
    for (int column = 0; column < n; ++column) {
      EXPECT_EQ(redCells(), column + 1) << "at " << column * 0.1 << " s";
      EXPECT_TRUE(red(0, column));
      engine.advance(0.1);
    }
    EXPECT_EQ(symbol(0, 0), "<color=red>X</color>");
    EXPECT_EQ(label("Label_Turn"), kXTurn) << "the winner's turn text stays";
    // The loop has already used n * 0.1 s. What remains is 0.499 s on either board, one
    // millisecond short of the panel.
    engine.advance(c.panelAfter - n * 0.1 - 0.001);
    EXPECT_FALSE(shown("MatchResult"));
    engine.advance(0.001);
    ASSERT_TRUE(shown("MatchResult"));
    EXPECT_EQ(label("Label_Result"), "W I N N E R !");
    EXPECT_EQ(label("Label_Winner"), kX);
    EXPECT_EQ(redCells(), n);
  }
}

TEST_F(TTT_ManagerTest, AFullBoardWithoutALineIsADrawAtOnceAndOneWithALineIsAWin) {
  startFriendMatch();
  // Fills the board as XOX / XOX / OXO, where no row, column or diagonal is of one mark.
  playAll({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {1, 2}, {2, 2}, {2, 1}});
  EXPECT_EQ(manager().getMatchStatus(), TTT_ResultStatus::Tied);
  // No time is advanced after the last move: a draw has no line to light, so its panel does not
  // wait as a win's does.
  ASSERT_TRUE(shown("MatchResult"));
  EXPECT_EQ(label("Label_Result"), "DRAW");
  EXPECT_EQ(label("Label_Winner"), std::string(kX) + kO);
  EXPECT_EQ(redCells(), 0);

  tapAndWait("Button_Reset");
  // The ninth mark, X at (2, 2), both fills the board and completes the main diagonal of XOX / OXO
  // / OXX. The line must be looked for before the full board is called a draw.
  playAll({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {1, 1}, {2, 0}, {2, 2}});
  EXPECT_EQ(manager().getTotalClicks(), 9);
  EXPECT_EQ(manager().getMatchStatus(), TTT_ResultStatus::Won);
  EXPECT_FALSE(shown("MatchResult"));
  engine.advance(0.8);
  EXPECT_EQ(label("Label_Result"), "W I N N E R !");
  EXPECT_TRUE(red(0, 0) && red(1, 1) && red(2, 2));
}

TEST_F(TTT_ManagerTest, ACellTappedTwiceDuringItsPressIsOneMove) {
  startFriendMatch();
  tapCell(1, 1);
  // The second tap falls inside the first one's 0.2 s press, while the cell is still empty on the
  // board, so an empty cell alone is not enough to accept a tap.
  engine.advance(0.05);
  tapCell(1, 1);
  engine.advance(1.0);
  EXPECT_EQ(manager().getTotalClicks(), 1);
  EXPECT_EQ(symbol(1, 1), kX);
  EXPECT_EQ(label("Label_Turn"), kOTurn);

  // Two different cells tapped quickly are two moves: X, then O.
  tapCell(0, 0);
  // It is O's turn at both taps, as neither press has ended. The second still becomes X, so a mark
  // follows the turn at the end of its press and not the turn at the tap.
  engine.advance(0.05);
  tapCell(2, 2);
  engine.advance(1.0);
  EXPECT_EQ(symbol(0, 0), kO);
  EXPECT_EQ(symbol(2, 2), kX);
  EXPECT_EQ(manager().getTotalClicks(), 3);
}

TEST_F(TTT_ManagerTest, AQuickSecondTapOnTheCellTheComputerJustTookDoesNothing) {
  // The computer's reply to a first move, learnt from an engine with the same seed.
  const auto replyTo = [](int row, int column) {
    // No setting is stored here, which gives the default match: 3 x 3 against the computer, the
    // same one that startMatch() opens below.
    MemorySettingsStore store;
    RecordingServices recorded;
    RandomSource same(20240611u);
    Engine probe(store, recorded, same);
    registerAllScenes(probe);
    probe.start(kMatchScene);
    const Vec3 centre = probe.scene()->find(cellName(row, column))->worldPosition();
    probe.tapAt(centre.x, centre.y);
    probe.advance(kPressTime);
    const TTT_Board& board = probe.scene()->find("Manager")->getComponent<TTT_Manager>()->board();
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        if (board.at({r, c}) == 1) return MyPosTuple(r, c);
      }
    }
    // An impossible cell stands for no reply; the assertion after the call stops the test before
    // it could be tapped.
    return MyPosTuple(-1, -1);
  };
  const MyPosTuple taken = replyTo(1, 1);
  ASSERT_GE(taken.x(), 0);
  // This is the first match on the fixture's engine in this test. An earlier one could use up
  // random draws, and the reply would no longer have to agree with the probe's.
  startMatch();
  tapCell(1, 1);
  engine.advance(0.05);
  // The cell is still empty at this tap. X's press ends at 0.2 s and the computer takes the cell
  // in that step; this press ends at 0.25 s and has to find it occupied, so the cell is checked
  // again when the press ends.
  tapCell(taken.x(), taken.y());
  engine.advance(1.0);
  EXPECT_EQ(valueAt(taken.x(), taken.y()), 1) << "the computer's mark stays";
  EXPECT_EQ(marksOf(0), 1);
  EXPECT_EQ(marksOf(1), 1);
  // The computer's marks count as clicks too: one X and one O.
  EXPECT_EQ(manager().getTotalClicks(), 2);
  EXPECT_EQ(manager().getPlayerTurn(), 0);
}

TEST_F(TTT_ManagerTest, TwoQuickTapsAgainstTheComputerAreTwoAnsweredMoves) {
  startMatch(4);
  tapCell(0, 0);
  engine.advance(0.05);
  // The one cell of the 7 x 7 board the computer never takes after a corner opening:
  // only the last empty cell of some line can be chosen, and (0, 1) is none.
  tapCell(0, 1);
  engine.advance(1.0);
  EXPECT_EQ(valueAt(0, 1), 0);
  EXPECT_EQ(marksOf(0), 2);
  EXPECT_EQ(marksOf(1), 2);
  // Two X marks and two answers, so the second press was handled as a full move of its own.
  EXPECT_EQ(manager().getTotalClicks(), 4);
}

TEST_F(TTT_ManagerTest, ADecidedMatchTakesNoMoreMoves) {
  startFriendMatch();
  playAll({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  tapCell(0, 2);  // X completes row 0 ...
  engine.advance(0.05);
  // X's press ends 0.2 s after its tap and decides the match; this one would end 0.05 s later, so
  // it was accepted while play was open and must be dropped when it lands.
  tapCell(2, 2);  // ... while O's tap is still pressing
  engine.advance(0.3);
  EXPECT_EQ(valueAt(2, 2), -1);
  // The scale at rest is taken before the tap and compared with no time advanced, so even the
  // start of a press animation would show.
  const Vec3 rest = object(cellName(2, 1)).localScale();
  tapCell(2, 1);  // during the highlight
  EXPECT_EQ(object(cellName(2, 1)).localScale(), rest) << "no press once decided";
  // By now more than the 0.8 s of a 3 x 3 win have passed, so the panel is open for the next tap.
  engine.advance(1.0);
  ASSERT_TRUE(shown("MatchResult"));
  tapCell(2, 0);  // under the result
  engine.advance(1.0);
  EXPECT_EQ(marksOf(0) + marksOf(1), 5);
  EXPECT_EQ(manager().getTotalClicks(), 5);
  EXPECT_EQ(label("Label_Result"), "W I N N E R !");
  EXPECT_EQ(label("Label_Winner"), kX);
  EXPECT_EQ(redCells(), 3);
}

TEST_F(TTT_ManagerTest, ResetDuringTheHighlightEndsItAndTheNextMatchPlays) {
  // The 7 x 7 board has the longest highlight, which leaves room for the reset's own press to
  // finish while cells are still being lit.
  startFriendMatch(4);
  for (int column = 0; column < 6; ++column) playAll({{0, column}, {1, column}});
  play(0, 6);  // X completes row 0; its highlight runs for 0.7 s
  tapAndWait("Button_Reset");
  EXPECT_EQ(manager().getMatchStatus(), TTT_ResultStatus::InProgress);
  EXPECT_EQ(label("Label_Turn"), kXTurn);
  EXPECT_EQ(redCells(), 0);
  play(0, 5);  // a cell of the old line, while its highlight would still be running
  // Two seconds go well past the 1.2 s at which the old win would have opened its panel, so a
  // highlight or panel left running by the reset would be seen here.
  engine.advance(2.0);
  EXPECT_EQ(symbol(0, 5), kX);
  EXPECT_EQ(redCells(), 0);
  EXPECT_FALSE(shown("MatchResult"));
  EXPECT_EQ(manager().getTotalClicks(), 1);

  // After a result has opened, reset takes moves again too.
  startFriendMatch();
  playAll({{0, 0}, {1, 0}, {0, 1}, {2, 1}, {0, 2}});
  engine.advance(1.0);
  ASSERT_TRUE(shown("MatchResult"));
  tapAndWait("Button_Reset");
  EXPECT_FALSE(shown("MatchResult"));
  play(1, 1);
  EXPECT_EQ(symbol(1, 1), kX);
  EXPECT_EQ(manager().getTotalClicks(), 1);
}

TEST_F(TTT_ManagerTest, NextGrowsTheBoardAndWrapsAfterSevenHomeOpensTheMenu) {
  struct Case {
    int stored;
    int storedAfter;
    int boardAfter;
  };
  // Next stores the wrapped level plus one, not the wrapped result: 4 becomes 5, which opens as 3
  // x 3, and -1 counts as level 4 and so becomes 5 as well.
  for (const Case& c : {Case{0, 1, 4}, Case{4, 5, 3}, Case{-1, 5, 3}}) {
    SCOPED_TRACE(c.stored);
    startFriendMatch(c.stored);
    // Puts a mark on the board so that the zero clicks checked later prove a new match.
    play(0, 0);
    tap("Button_Next");
    engine.advance(kPressTime - 0.001);
    // The new level is written when the press ends, not at the tap.
    EXPECT_EQ(settings.getInt("TTT_Level", 0), c.stored);
    engine.advance(0.001);
    EXPECT_EQ(settings.getInt("TTT_Level", 0), c.storedAfter);
    EXPECT_EQ(engine.sceneName(), kMatchScene);
    EXPECT_EQ(manager().getBoardSize(), c.boardAfter);
    EXPECT_EQ(manager().getTotalClicks(), 0);
  }
  // Compares the whole settings map, so going home may neither write a key nor remove one.
  const SettingMap before = settings.entries();
  tapAndWait("Button_Home");
  EXPECT_EQ(engine.sceneName(), kMenuScene);
  EXPECT_EQ(settings.entries(), before);
}

TEST_F(TTT_ManagerTest, TheUnusedVerifyValueDoesNothing) {
  startFriendMatch();
  play(1, 1);
  // No button carries this value, as the last check shows, so the test has to call the handler
  // directly.
  manager().ButtonCLicked(TTT_Button_Enum::verify);
  engine.advance(1.0);
  EXPECT_EQ(engine.sceneName(), kMatchScene);
  EXPECT_EQ(manager().getTotalClicks(), 1);
  EXPECT_FALSE(shown("MatchResult"));
  EXPECT_EQ(engine.scene()->find("Button_Verify"), nullptr);
}

TEST_F(TTT_ManagerTest, KeysTakeTheSmallBoardsCellsAndGoHome) {
  startFriendMatch();
  // Digits number the cells row by row, 1 for (0, 0) and 9 for (2, 2). Both keys go down with no
  // time between them, and their presses land in key order: X, then O.
  EXPECT_TRUE(engine.keyPress("1"));
  EXPECT_TRUE(engine.keyPress("9"));
  engine.advance(kPressTime);
  EXPECT_EQ(symbol(0, 0), kX);
  EXPECT_EQ(symbol(2, 2), kO);
  engine.keyPress("1");
  engine.advance(kPressTime);
  EXPECT_EQ(manager().getTotalClicks(), 2) << "a marked cell takes no tap";

  startFriendMatch(1);
  EXPECT_FALSE(engine.keyPress("5")) << "digits only on 3 x 3";
  // Escape acts like the Home button: the key is accepted at once, but the scene changes after the
  // press.
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(kPressTime);
  EXPECT_EQ(engine.sceneName(), kMenuScene);
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
