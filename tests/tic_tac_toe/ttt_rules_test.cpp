// The win test and the computer's move on small boards drawn as text.
#include "tic_tac_toe/ttt_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ttt_test_boards.h"

namespace tapgrid::tic_tac_toe {
namespace {

using testing::boardOf;
using Line = std::vector<MyPosTuple>;

// Exercises the board, the win test and the computer's choice of cell without a scene or a clock.
// Boards are drawn as text, and random draws are either seeded or scripted so that each reply can
// be predicted. The computer's choice depends on line indexes: on an N x N board the rows come
// first, then the columns, the main diagonal and the anti-diagonal, 2N + 2 in all. Within a line,
// cells run from the top or from the left, which decides what the last empty cell is.
constexpr std::int32_t kX = 0;
constexpr std::int32_t kO = 1;

// Every line of an N x N board, written out independently of the code under test.
std::vector<std::pair<std::string, Line>> allLines(std::int32_t n) {
  std::vector<std::pair<std::string, Line>> lines;
  for (std::int32_t r = 0; r < n; ++r) {
    Line row;
    for (std::int32_t c = 0; c < n; ++c) row.emplace_back(r, c);
    lines.emplace_back("row " + std::to_string(r), row);
  }
  for (std::int32_t c = 0; c < n; ++c) {
    Line column;
    for (std::int32_t r = 0; r < n; ++r) column.emplace_back(r, c);
    lines.emplace_back("column " + std::to_string(c), column);
  }
  Line main;
  Line anti;
  for (std::int32_t k = 0; k < n; ++k) {
    main.emplace_back(k, k);
    // Runs from the top right down to the bottom left; for n = 3 the cells are 0,2 then 1,1 then
    // 2,0. The order matters because the win test's result is compared cell by cell.
    anti.emplace_back(k, n - 1 - k);
  }
  lines.emplace_back("main diagonal", main);
  lines.emplace_back("anti-diagonal", anti);
  return lines;
}

TEST(TTT_Board, PositionsOffTheBoardReadEmptyAndAreNeverWritten) {
  TTT_Board board(3);
  for (const MyPosTuple off : {MyPosTuple(-1, 0), MyPosTuple(0, 3), MyPosTuple(3, 3)}) {
    board.set(off, kX);
    EXPECT_EQ(board.at(off), -1) << off;
    // A position off the board reads -1 just like an empty cell, so at() alone cannot tell whether
    // a cell may be played. isEmpty() makes that distinction.
    EXPECT_FALSE(board.isEmpty(off)) << off << " is no cell to play";
  }
  board.set({2, 1}, kO);
  EXPECT_EQ(board.at({2, 1}), kO);
  board.clear();
  EXPECT_TRUE(board.isEmpty({2, 1}));
  // A 3 x 3 board has 2 * 3 + 2 = 8 lines, indexed 0 to 7, so 8 is the first index past the end.
  EXPECT_TRUE(lineCells(3, 8).empty());
  EXPECT_TRUE(lineCells(3, -1).empty());
  EXPECT_EQ(TTT_Board(-4).size(), 0);
}

TEST(VerifyIfPlayerWin, EveryLineOfEveryBoardSizeWinsInLineOrderFromAnyOfItsCells) {
  for (std::int32_t n = 3; n <= 7; ++n) {
    for (const auto& [name, line] : allLines(n)) {
      SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n) + " " + name);
      TTT_Board board(n);
      for (const MyPosTuple& cell : line) board.set(cell, kX);
      for (const MyPosTuple& marked : line) {
        const auto won = verifyIfPlayerWin(board, marked, kX);
        ASSERT_TRUE(won) << "marked " << marked;
        EXPECT_EQ(*won, line);
        EXPECT_FALSE(verifyIfPlayerWin(board, marked, kO)) << "the other player";
      }
    }
  }
}

TEST(VerifyIfPlayerWin, ALineShortOfOneMarkOrHoldingTheOtherPlayerIsNoWin) {
  for (std::int32_t n = 3; n <= 7; ++n) {
    for (const auto& [name, line] : allLines(n)) {
      SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n) + " " + name);
      for (std::size_t gap = 0; gap < line.size(); ++gap) {
        TTT_Board shortOfOne(n);
        TTT_Board mixed(n);
        for (std::size_t k = 0; k < line.size(); ++k) {
          if (k != gap) shortOfOne.set(line[k], kX);
          mixed.set(line[k], k == gap ? kO : kX);
        }
        // The marked cell must really hold X, so the second cell stands in when the first is the
        // gap. The missing win is then due to the gap and not to a mark that was never made.
        const MyPosTuple marked = line[gap == 0 ? 1 : 0];
        EXPECT_FALSE(verifyIfPlayerWin(shortOfOne, marked, kX)) << "gap at " << line[gap];
        EXPECT_FALSE(verifyIfPlayerWin(mixed, marked, kX)) << "O at " << line[gap];
      }
    }
  }
}

TEST(VerifyIfPlayerWin, RowComesBeforeColumnBeforeTheDiagonals) {
  struct Case {
    const char* name;
    TTT_Board board;
    MyPosTuple marked;
    Line expected;
  };
  // In the first four rows the mark completes two lines at once, and the line returned shows which
  // is tested first. With XXX, .X., .X. marked at 0,1, both row 0 and column 1 are full and row 0
  // is returned.
  const Case cases[] = {
      {"RowAndColumn", boardOf({"XXX", ".X.", ".X."}), {0, 1}, {{0, 0}, {0, 1}, {0, 2}}},
      {"RowAndDiagonal", boardOf({"X..", ".X.", "XXX"}), {2, 2}, {{2, 0}, {2, 1}, {2, 2}}},
      {"ColumnAndDiagonal", boardOf({"X.X", ".XX", "..X"}), {2, 2}, {{0, 2}, {1, 2}, {2, 2}}},
      {"BothDiagonals", boardOf({"X.X", ".X.", "X.X"}), {1, 1}, {{0, 0}, {1, 1}, {2, 2}}},
      // Both diagonals are tested whatever cell was marked.
      {"DiagonalAwayFromTheMark", boardOf({"XX.", ".X.", "..X"}), {0, 1}, {{0, 0}, {1, 1}, {2, 2}}},
      {"AntiDiagonalOfTheExample",
       boardOf({"..X", ".X.", "X.."}),
       {1, 1},
       {{0, 2}, {1, 1}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto won = verifyIfPlayerWin(c.board, c.marked, kX);
    ASSERT_TRUE(won);
    EXPECT_EQ(*won, c.expected);
  }
}

TEST(VerifyIfPlayerWin, OnlyTheLinesThroughTheMarkAndTheDiagonalsCount) {
  const TTT_Board board = boardOf({"X..", "...", "XXX"});
  EXPECT_FALSE(verifyIfPlayerWin(board, {0, 0}, kX)) << "another row is complete";
  EXPECT_FALSE(verifyIfPlayerWin(board, {5, 1}, kX)) << "off the board";
  // Row 2 is complete here, yet column -1 makes the mark no cell of the board, so no line is
  // reported.
  EXPECT_FALSE(verifyIfPlayerWin(board, {2, -1}, kX)) << "off the board";
}

// Hands out the scripted line indexes in turn and counts the draws.
struct ScriptedDraws {
  std::vector<std::int32_t> script;
  std::size_t taken = 0;

  // The returned function keeps a pointer to this object, so the object must outlive it and must
  // not be moved while it is in use. It ignores the range it is given, which lets a script return
  // indexes that no line has.
  LineDraw draw() {
    return [this](std::int32_t) {
      // The script repeats when it runs out: {0, 1} gives 0, 1, 0, 1 and so on. An empty script
      // gives 0, and the draw is still counted.
      const std::int32_t next = script.empty() ? 0 : script[taken % script.size()];
      ++taken;
      return next;
    };
  }
};

TEST(CheckCompouterNextPos, AfterACentreOpeningEachDrawnLineGivesItsLastEmptyCell) {
  const TTT_Board board = boardOf({"...", ".X.", "..."});
  const MyPosTuple byLine[] = {{0, 2}, {1, 2}, {2, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 2}, {2, 0}};
  for (std::int32_t line = 0; line < 8; ++line) {
    ScriptedDraws draws{{line}};
    EXPECT_EQ(checkCompouterNextPos(board, kX, kO, draws.draw()), byLine[line]) << "line " << line;
    EXPECT_EQ(draws.taken, 1u) << "the first draw always has a cell";
  }
}

TEST(CheckCompouterNextPos, SeededDrawsFollowTheLineOddsAndRepeat) {
  const TTT_Board board = boardOf({"...", ".X.", "..."});
  RandomSource first(7u);
  RandomSource second(7u);
  std::map<std::pair<int, int>, int> replies;
  constexpr int kTrials = 8000;
  for (int trial = 0; trial < kTrials; ++trial) {
    const auto reply = checkCompouterNextPos(board, kX, kO, first);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply, checkCompouterNextPos(board, kX, kO, second));
    ++replies[{reply->x(), reply->y()}];
  }
  // The shares count the lines that end in each cell. Row 2, column 2 and the main diagonal all
  // give 2,2, hence 3 of 8, or about 3000 of 8000 trials. The tolerance of 200 is wide enough for
  // chance and too narrow to confuse neighbouring shares.
  const std::map<std::pair<int, int>, int> eighths = {
      {{2, 2}, 3}, {{2, 0}, 2}, {{0, 2}, 1}, {{1, 2}, 1}, {{2, 1}, 1}};
  // Compared before the loop because replies[cell] would insert a missing cell with a count of 0.
  // Equal sizes also rule out a reply in some sixth cell.
  ASSERT_EQ(replies.size(), eighths.size());
  for (const auto& [cell, share] : eighths) {
    EXPECT_NEAR(replies[cell], kTrials * share / 8, kTrials / 40)
        << "(" << cell.first << ", " << cell.second << ")";
  }
}

TEST(CheckCompouterNextPos, WinsBlocksAndExtendsInTheirOrder) {
  struct Case {
    const char* name;
    TTT_Board board;
    MyPosTuple expected;
  };
  // Wins and blocks take the lowest line index, whereas extending takes the highest. In the third
  // row, row 3 (index 3) and column 1 (index 5) both lack one O, so 3,3 is played rather than 2,1.
  // In the last row the anti-diagonal has index 9, ahead of row 2 and column 1.
  const Case cases[] = {
      // Column 2 (index 5) beats row 2 (index 2) among the lines only O holds.
      {"ExtendByTheHighestIndex", boardOf({"X..", ".X.", "..O"}), {1, 2}},
      {"WinBeforeBlock", boardOf({"XX.", "OO.", "..."}), {1, 2}},
      {"TheLowerIndexAmongWins", boardOf({".O..", ".O..", "....", "OOO."}), {3, 3}},
      {"BlockTheLowerIndex", boardOf({"...", "X.X", "X.O"}), {1, 1}},
      // Row 0 holds N - 1 O but its last cell is X's: no candidate, so X is blocked.
      {"AComputerLineWithoutAnEmptyCellIsSkipped", boardOf({"OOX", "XX.", "O.."}), {1, 2}},
      // Two X of four are not blocked: O extends column 3 instead.
      {"TwoOfFourAreNotBlocked", boardOf({"XX..", "....", "....", "...O"}), {2, 3}},
      {"ThreeOfFourAreBlocked", boardOf({"XXX.", "....", "....", "...O"}), {0, 3}},
      {"ExtendThroughTheAntiDiagonal", boardOf({"X...", "....", ".O..", "...."}), {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDraws draws;
    EXPECT_EQ(checkCompouterNextPos(c.board, kX, kO, draws.draw()), c.expected);
    EXPECT_EQ(draws.taken, 0u) << "no draw before the random rule";
  }
}

TEST(CheckCompouterNextPos, RandomLinesThenTheFirstOpenLine) {
  // X on every line, none one short of full, no O: only the random rule is left.
  const TTT_Board spread = boardOf({"X...", "..X.", "...X", ".X.."});
  // On a 4 x 4 board the rows take indexes 0 to 3, so 5 is column 1. Its bottom cell is X's, which
  // makes 2,1 the last empty one.
  ScriptedDraws column1{{5}};
  EXPECT_EQ(checkCompouterNextPos(spread, kX, kO, column1.draw()), MyPosTuple(2, 1));

  // Draws outside the lines cost attempts like lines without a cell; after 50 the
  // first open line, row 0, gives its last empty cell.
  ScriptedDraws outside{{-1, 10, 99}};
  EXPECT_EQ(checkCompouterNextPos(spread, kX, kO, outside.draw()), MyPosTuple(0, 3));
  EXPECT_EQ(outside.taken, 50u);

  // Rows 0 and 1 are full; the draws keep hitting them: 50 attempts, then the first open
  // line, row 2.
  const TTT_Board twoFullRows = boardOf({"XOXO", "OXOX", ".X..", "...."});
  ScriptedDraws fullRows{{0, 1}};
  EXPECT_EQ(checkCompouterNextPos(twoFullRows, kX, kO, fullRows.draw()), MyPosTuple(2, 3));
  EXPECT_EQ(fullRows.taken, 50u);

  // The 50th attempt still counts: column 0 gives its lowest empty cell.
  ScriptedDraws lateHit{std::vector<std::int32_t>(49, 0)};
  // Index 4 is column 0. The fallback would have played 2,3, as in the case above, so the reply
  // 3,0 proves that the last draw was used.
  lateHit.script.push_back(4);
  EXPECT_EQ(checkCompouterNextPos(twoFullRows, kX, kO, lateHit.draw()), MyPosTuple(3, 0));
  EXPECT_EQ(lateHit.taken, 50u);
}

TEST(CheckCompouterNextPos, AFullBoardHasNoMove) {
  RandomSource random(1u);
  EXPECT_FALSE(checkCompouterNextPos(boardOf({"XOX", "XOO", "OXX"}), kX, kO, random));
  // A board of size 0 has no cell on any line, so it gives no move, just like a full board.
  EXPECT_FALSE(checkCompouterNextPos(TTT_Board(0), kX, kO, random));
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
