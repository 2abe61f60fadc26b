// The match as a value: a move from one value to the next, its saved line, which values
// and histories play can reach, and the rules the soak check holds a value to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tic_tac_toe/ttt_invariants.h"
#include "tic_tac_toe/ttt_match_codec.h"
#include "tic_tac_toe/ttt_rules.h"
#include "ttt_test_boards.h"

namespace tapgrid::tic_tac_toe {
namespace {

using testing::boardOf;

// The value of computerPlayerNum: -1 for no computer, otherwise the player it plays. With 1 it is
// O, so X, who opens, is the person.
constexpr std::int32_t kFriend = -1;
constexpr std::int32_t kComputer = 1;

// Builds the value without checking it, which lets the tests below state matches that play could
// never reach.
MatchState matchOf(std::initializer_list<std::string> rows, std::int32_t turn,
                   std::int32_t computerPlayerNum = kFriend) {
  return {boardOf(rows), turn, computerPlayerNum};
}

// Draws that name no line, so the computer takes the first open line's cell.
std::int32_t noLine(std::int32_t /*count*/) {
  return -1;
}

TEST(TTT_Match, AMarkPassesTheTurnAndTheComputerAnswersInTheSameMove) {
  // With a friend, one call places one mark and hands the turn to player 1.
  const auto friends = playMark(freshMatch(3, kFriend), {1, 1}, noLine);
  ASSERT_TRUE(friends);
  EXPECT_EQ(friends->next, matchOf({"...", ".X.", "..."}, 1));
  EXPECT_EQ(friends->status, TTT_ResultStatus::InProgress);

  // Against the computer, one call places both marks, so the turn in the result is X's again and
  // no value with an unanswered X is returned.
  const auto computer = playMark(freshMatch(3, kComputer), {1, 1}, noLine);
  ASSERT_TRUE(computer);
  // Rule 6: row 0's last open cell.
  EXPECT_EQ(computer->next, matchOf({"..O", ".X.", "..."}, 0, kComputer));

  // A refused move gives an empty result and leaves no new state to keep; the first case taps the
  // X just placed, the second a row past the last one, 2.
  EXPECT_FALSE(playMark(friends->next, {1, 1}, noLine)) << "a taken cell";
  EXPECT_FALSE(playMark(friends->next, {3, 0}, noLine)) << "off the board";
}

TEST(TTT_Match, AWinKeepsTheTurnAndAFullBoardIsADraw) {
  struct Case {
    const char* what;
    MatchState before;
    MyPosTuple cell;
    TTT_ResultStatus status;
    std::int32_t turnAfter;
  };
  // A finished match leaves the turn with whoever moved last. In the fourth case X takes (0, 2)
  // and completes nothing, then O fills (1, 2) for row 1, so the turn stays at 1.
  const Case cases[] = {
      {"X completes row 0", matchOf({"XX.", "OO.", "..."}, 0), {0, 2}, TTT_ResultStatus::Won, 0},
      {"the last cell, no line",
       matchOf({"XOX", "XOO", "OX."}, 0),
       {2, 2},
       TTT_ResultStatus::Tied,
       0},
      {"the last cell completes a line",
       matchOf({"XOX", "OXO", "OX."}, 0),
       {2, 2},
       TTT_ResultStatus::Won,
       0},
      {"the computer's answer wins",
       matchOf({"X..", "OO.", "X.."}, 0, kComputer),
       {0, 2},
       TTT_ResultStatus::Won,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcome = playMark(c.before, c.cell, noLine);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, c.status);
    EXPECT_EQ(outcome->next.playerTurn, c.turnAfter);
    // The line is filled in for a win and empty otherwise, so a caller can light it without asking
    // for the status first.
    EXPECT_EQ(outcome->wonLine.empty(), c.status != TTT_ResultStatus::Won);
  }
}

TEST(TTT_Match, TheSavedLineRoundTripsAndRefusesWhatPlayCannotReach) {
  const MatchState match = matchOf({"X...", ".O..", "..X.", "...."}, 1);
  // The saved line holds the opponent, the player to move and the rows from top to bottom with
  // slashes between them.
  EXPECT_EQ(encodeMatch(match), "friend O X.../.O../..X./....");
  // The caller passes the size and opponent it expects; decoding checks the text against them and
  // does not adopt what the text says.
  EXPECT_EQ(decodeMatch(encodeMatch(match), 4, kFriend), match);
  const MatchState computer = matchOf({"X..", ".O.", "..."}, 0, kComputer);
  EXPECT_EQ(decodeMatch(encodeMatch(computer), 3, kComputer), computer);

  struct Case {
    const char* what;
    std::string text;
    std::int32_t size;
    std::int32_t opponent;
  };
  // The first two texts are sound but belong to a different match from the one asked for. The
  // middle ones break the format. From "O ahead" on the format holds but the position does not: O
  // cannot lead X, the computer answers in the same move, and a completed line or a full board
  // means the match is over.
  const Case cases[] = {
      {"another size", "friend O X.../.O../..X./....", 3, kFriend},
      {"another opponent", "friend X ..././...", 3, kComputer},
      {"a size no level has", "friend X ........", 8, kFriend},
      {"no separator", "friend X .........", 3, kFriend},
      {"a row too long", "friend X ..../../...", 3, kFriend},
      {"a lower-case mark", "friend O x../.../...", 3, kFriend},
      {"no turn", "friend . ..././...", 3, kFriend},
      {"two spaces", "friend  X ../.../...", 3, kFriend},
      {"O ahead", "friend X O../.../...", 3, kFriend},
      {"the computer not answered", "computer O X../.../...", 3, kComputer},
      {"a line", "friend O XXX/OO./...", 3, kFriend},
      {"a full board", "friend O XOX/XOO/OXX", 3, kFriend},
      {"empty", "", 3, kFriend},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decodeMatch(c.text, c.size, c.opponent));
  }
}

TEST(TTT_Match, AHistoryIsOneMatchWhenEachBoardAddsOneMove) {
  const MatchState empty = freshMatch(3, kFriend);
  const MatchState one = matchOf({"X..", "...", "..."}, 1);
  const MatchState two = matchOf({"X..", ".O.", "..."}, 0);
  // The same cells as two, but against the computer, where a step adds X and O together; the same
  // jump from empty is a fault in a friend's history and correct here.
  const MatchState pair = matchOf({"X..", ".O.", "..."}, 0, kComputer);
  struct Case {
    const char* what;
    std::vector<MatchState> boards;
    bool oneMatch;
  };
  // A history has to start at an empty board, keep one opponent and add one legal move at each
  // step. In "a mark moved" the number of marks grows from 1 to 2 as it should, but X has gone
  // from (0, 0) to (0, 1), so counting marks is not enough: earlier marks must stay in place.
  const Case cases[] = {
      {"a fresh board", {empty}, true},
      {"mark by mark", {empty, one, two}, true},
      {"a pair a move", {freshMatch(3, kComputer), pair}, true},
      {"two marks in a friend's move", {empty, two}, false},
      {"a first board with marks", {one, two}, false},
      {"a mark moved", {empty, one, matchOf({".X.", ".O.", "..."}, 0)}, false},
      {"another opponent halfway", {empty, matchOf({"X..", ".O.", "..."}, 0, kComputer)}, false},
      {"X twice in a row", {empty, one, matchOf({"XX.", "...", "..."}, 1)}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(isOneMatch(c.boards), c.oneMatch);
  }
}

TEST(TTT_Match, TheSoakCheckNamesEachBrokenRuleOfAValue) {
  struct Case {
    const char* what;
    MatchState match;
    TTT_ResultStatus status;
    std::vector<std::string> problems;
  };
  // The value 5 is neither player nor empty. The match around it is otherwise in order, one X and
  // O to move, so the stray cell must be the only problem reported.
  MatchState stray = matchOf({"X..", "...", "..."}, 1);
  stray.board.set({2, 2}, 5);
  // The lists are compared whole, so the order of the messages matters and an extra one fails the
  // case. "X two ahead" breaks two rules at once: the counts are 2 and 0, and the turn is X's
  // although O has fewer marks.
  const Case cases[] = {
      {"a sound match", matchOf({"X..", ".O.", "..."}, 0), TTT_ResultStatus::InProgress, {}},
      {"a value no player has", stray, TTT_ResultStatus::InProgress, {"cell 2,2 holds 5"}},
      {"X two ahead",
       matchOf({"XX.", "...", "..."}, 0),
       TTT_ResultStatus::InProgress,
       {"X has 2 marks and O 0", "the turn is not the player with fewer marks"}},
      {"the wrong turn",
       matchOf({"X..", "...", "..."}, 0),
       TTT_ResultStatus::InProgress,
       {"the turn is not the player with fewer marks"}},
      {"the computer not answered",
       matchOf({"X..", "...", "..."}, 1, kComputer),
       TTT_ResultStatus::InProgress,
       {"the computer has not answered"}},
      {"a line in progress",
       matchOf({"XXX", "OO.", "..."}, 1),
       TTT_ResultStatus::InProgress,
       {"a completed line in a match in progress"}},
      {"a win without a line",
       matchOf({"XX.", "OO.", "..."}, 0),
       TTT_ResultStatus::Won,
       {"a win without a line"}},
      {"a draw with empty cells",
       matchOf({"X..", "...", "..."}, 1),
       TTT_ResultStatus::Tied,
       {"a draw on a board with empty cells"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The status is passed separately because the same board can be right under one status and
    // wrong under another, such as a completed line in a match still in progress.
    EXPECT_EQ(matchProblems(c.match, c.status), c.problems);
  }
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
