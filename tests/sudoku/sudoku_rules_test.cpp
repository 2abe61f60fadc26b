// The pure rules: verify, the next hint and the cyclic level change.
#include "sudoku/sudoku_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "sudoku/sudoku_data.h"

namespace tapgrid::sudoku {
namespace {

// Runs the rules as plain functions over grids and answer texts, with no engine or scene. The
// fixture loads the bank first, then keeps level 0 both as the open problem and as its full
// solution, and each test changes its own copy of a grid.
class SudokuRulesTest : public ::testing::Test {
 protected:
  SudokuRulesTest() {
    data.loadData();
    problem = SudokuConstants::getGridFromString(data.getProblem(0));
    answer = data.getAnswer(0);
    solved = SudokuConstants::getGridFromString(answer);
  }
  SudokuData data;
  Grid problem{};
  Grid solved{};
  std::string answer;
};

TEST_F(SudokuRulesTest, OnlyTheCompleteAnswerVerifies) {
  EXPECT_TRUE(matchesAnswer(solved, answer));
  EXPECT_FALSE(matchesAnswer(problem, answer));
  Grid oneWrong = solved;
  // Gives another digit that is still in range: 8 becomes 9, and 9 becomes 1.
  oneWrong[8][8] = oneWrong[8][8] % 9 + 1;
  EXPECT_FALSE(matchesAnswer(oneWrong, answer));
}

TEST_F(SudokuRulesTest, HintsGoToTheFirstEmptyCellInReadingOrder) {
  std::vector<std::string> log;
  const CodecLog sink{[&log](const std::string& line) { log.push_back(line); }, {}};
  const auto first = nextHint(problem, answer, sink);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cell.x(), 0);
  EXPECT_EQ(first->cell.y(), 0);
  EXPECT_EQ(first->value, 2);
  EXPECT_EQ(log, std::vector<std::string>{"---SolutionLength====81"});

  // A wrong entry is not empty: it is skipped, never corrected.
  Grid wrongFirst = problem;
  // The answer here is 2, so the 5 is wrong, yet the hint moves on to [0, 1] and its 3.
  wrongFirst[0][0] = 5;
  const auto second = nextHint(wrongFirst, answer);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->cell.y(), 1);
  EXPECT_EQ(second->value, 3);
}

TEST_F(SudokuRulesTest, AFullBoardGetsNoHintAndLogsNothing) {
  Grid allWrong = solved;
  // The answer's digit here is 2, so the board is full but wrong: it is the lack of an empty cell
  // that ends the hints, not a correct solution.
  allWrong[0][0] = 9;
  std::vector<std::string> log;
  const CodecLog sink{[&log](const std::string& line) { log.push_back(line); }, {}};
  EXPECT_FALSE(nextHint(allWrong, answer, sink));
  EXPECT_TRUE(log.empty());
}

TEST(SudokuLevelCycle, NextAndPreviousWrapForEveryStoredValue) {
  struct Case {
    int stored;
    int next;
    int previous;
  };
  // The second argument, 9, is the last index. Stepping up from INT_MAX or down from INT_MIN has
  // to wrap before any arithmetic, which would overflow.
  const Case cases[] = {
      {0, 1, 9},
      {4, 5, 3},
      {9, 0, 8},
      {12, 0, 11},
      {-5, -4, 9},
      {INT_MAX, 0, INT_MAX - 1},
      {INT_MIN, INT_MIN + 1, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextLevelIndex(c.stored, 9), c.next) << c.stored;
    EXPECT_EQ(previousLevelIndex(c.stored, 9), c.previous) << c.stored;
  }
  EXPECT_EQ(displayLevelOf(0), 1);
  EXPECT_EQ(displayLevelOf(12), 13);
  EXPECT_EQ(displayLevelOf(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace tapgrid::sudoku
