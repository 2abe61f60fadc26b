// The move stack, the index clamp and the fixed values the games rely on.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/stack_for_implementation.h"

namespace tapgrid {
namespace {

void expectPosition(const std::optional<MyPosTuple>& position, int x, int y) {
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(position->x(), x);
  EXPECT_EQ(position->y(), y);
}

TEST(StackForImplementation, EmptyStackIsHarmless) {
  StackForImplementation stack;
  EXPECT_FALSE(stack.getLastElement().has_value());
  stack.removeLastElement();
  EXPECT_EQ(stack.getTotalElements(), 0u);
  EXPECT_FALSE(stack.getLastElement().has_value());
}

TEST(StackForImplementation, LastInFirstOutAndReset) {
  StackForImplementation stack;
  stack.addNewElement(MyPosTuple(1, 2));
  stack.addNewElement(MyPosTuple(3, 4));
  EXPECT_EQ(stack.getTotalElements(), 2u);
  expectPosition(stack.getLastElement(), 3, 4);
  // Reading the top leaves it on the stack.
  EXPECT_EQ(stack.getTotalElements(), 2u);

  stack.removeLastElement();
  EXPECT_EQ(stack.getTotalElements(), 1u);
  expectPosition(stack.getLastElement(), 1, 2);

  stack.addNewElement(MyPosTuple(5, 6));
  stack.resetStack();
  EXPECT_EQ(stack.getTotalElements(), 0u);
  EXPECT_FALSE(stack.getLastElement().has_value());
}

TEST(StackForImplementation, SamePositionPushedTwiceIsHeldTwice) {
  StackForImplementation stack;
  const MyPosTuple position(2, 7);
  stack.addNewElement(position);
  stack.addNewElement(position);
  EXPECT_EQ(stack.getTotalElements(), 2u);
  stack.removeLastElement();
  expectPosition(stack.getLastElement(), 2, 7);
  stack.removeLastElement();
  EXPECT_FALSE(stack.getLastElement().has_value());
}

TEST(VerifyIndexForArray, ClampsIntoATenEntrySequence) {
  const std::vector<std::string> levels(10, "level");
  struct Case {
    int index;
    int expected;
  };
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{9, 9}, Case{10, 9}, Case{12, 9},
                        Case{-2147483647 - 1, 0}, Case{2147483647, 9}}) {
    EXPECT_EQ(SudokuConstants::verifyIndexForArray(c.index, levels), c.expected)
        << "index " << c.index;
  }
}

TEST(VerifyIndexForArray, WorksOnAnySequenceType) {
  const std::array<int, 3> values{};
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(7, values), 2);
}

TEST(VerifyIndexForArray, EmptySequenceHasNoValidIndex) {
  // Nothing to clamp into: a negative index still gives 0 and any other gives -1,
  // so a caller must never index an empty sequence with the result.
  const std::vector<int> empty;
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(-3, empty), 0);
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(0, empty), -1);
  EXPECT_EQ(SudokuConstants::verifyIndexForArray(5, empty), -1);
}

// Wrong bounds or spacing move every cell of a board; wrong keys lose saved progress.
TEST(Constants, BoundsSpacingKeysAndTags) {
  struct BoundsCase {
    const char* board;
    GridBounds bounds;
    float spacing;
    GridBounds expected;
  };
  const BoundsCase boards[] = {
      {"magic square", MS_Constants::bounds, MS_Constants::gridSpace, {-5.0f, 5.0f, -3.2f, 4.0f}},
      {"number puzzle", NP_Constants::bounds, NP_Constants::gridSpace, {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"n-queens",
       N_Queen_Constants::bounds,
       N_Queen_Constants::gridSpace,
       {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"n-queens solution",
       N_Queen_Constants::solutionBounds,
       N_Queen_Constants::gridSpace,
       {-5.0f, 6.0f, -3.2f, 4.0f}},
      {"tic-tac-toe", TTT_Constants::bounds, TTT_Constants::gridSpace, {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"number fill", MF_Constant::bounds, MF_Constant::gridSpace, {-4.0f, 6.0f, -3.2f, 4.0f}},
  };
  for (const BoundsCase& c : boards) {
    EXPECT_EQ(c.bounds.minX, c.expected.minX) << c.board;
    EXPECT_EQ(c.bounds.maxX, c.expected.maxX) << c.board;
    EXPECT_EQ(c.bounds.minY, c.expected.minY) << c.board;
    EXPECT_EQ(c.bounds.maxY, c.expected.maxY) << c.board;
    EXPECT_EQ(c.spacing, 0.05f) << c.board;
  }

  struct TextCase {
    std::string actual;
    std::string expected;
  };
  const TextCase texts[] = {
      {SudokuConstants::sudokuLevelInfoStoreKey, "SudokuLevel"},
      {MS_Constants::gameCurrentLevel, "MS_Level"},
      {NP_Constants::npGameCurrentLevel, "Np_Level"},
      {N_Queen_Constants::nQueenInfoStoreKey, "N_Queen_Level"},
      {TTT_Constants::tttGameCurrentLevel, "TTT_Level"},
      {TTT_Constants::tttComputerPlayerNum, "isOpponentComputer"},
      {MF_Constant::gameCurrentLevel, "Mf_Level"},
      {kMoreGamesSourceKey, "MoreGamesSource"},
      {SudokuConstants::sudokuLevelInfoProblemKey, "problem"},
      {SudokuConstants::sudokuLevelInfoAnserKey, "answer"},
      {SudokuConstants::resourceManagerTag, "ResourceManager"},
      {N_Queen_Constants::resourceManagerTag, "ResourceManager"},
      {SudokuConstants::gameManagerTag, "Manager"},
      {MS_Constants::gameManagerTag, "Manager"},
      {NP_Constants::gameManagerTag, "Manager"},
      {N_Queen_Constants::gameManagerTag, "Manager"},
      {TTT_Constants::gameManagerTag, "Manager"},
      {MF_Constant::gameManagerTag, "Manager"},
  };
  for (const TextCase& c : texts) EXPECT_EQ(c.actual, c.expected);

  EXPECT_EQ(kEmptyGridValue, -1);
  EXPECT_EQ(N_Queen_Constants::filledGridValue, 1);
  EXPECT_EQ(N_Queen_Constants::queenGridValue, 2);
  EXPECT_EQ(SudokuConstants::gridRows, 9);
  EXPECT_EQ(SudokuConstants::gridColums, 9);
}

}  // namespace
}  // namespace tapgrid
