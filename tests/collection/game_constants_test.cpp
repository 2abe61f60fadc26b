// The fixed values each game keeps in its folder: what stored progress and layouts rely on.
#include <gtest/gtest.h>

#include <string>

#include "framework/constants.h"
#include "magic_square/ms_constants.h"
#include "n_queens/n_queen_constants.h"
#include "number_fill/mf_constant.h"
#include "number_puzzle/np_constants.h"
#include "sudoku/sudoku_constants.h"
#include "tic_tac_toe/ttt_constants.h"

namespace tapgrid {
namespace {

// Wrong bounds or spacing move every cell of a board; wrong keys lose saved progress.
TEST(Constants, BoundsSpacingKeysAndTags) {
  // Pairs the values a board really uses with literals written out here, so a changed constant
  // shows up as a difference. The name goes into the failure message, since all boards share one
  // loop.
  struct BoundsCase {
    const char* board;
    GridBounds bounds;
    float spacing;
    GridBounds expected;
  };
  const BoundsCase boards[] = {
      {"magic square",
       magic_square::MS_Constants::bounds,
       magic_square::MS_Constants::gridSpace,
       {-5.0f, 5.0f, -3.2f, 4.0f}},
      {"number puzzle",
       number_puzzle::NP_Constants::bounds,
       number_puzzle::NP_Constants::gridSpace,
       {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"n-queens",
       n_queens::N_Queen_Constants::bounds,
       n_queens::N_Queen_Constants::gridSpace,
       {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"n-queens solution",
       n_queens::N_Queen_Constants::solutionBounds,
       n_queens::N_Queen_Constants::gridSpace,
       {-5.0f, 6.0f, -3.2f, 4.0f}},
      {"tic-tac-toe",
       tic_tac_toe::TTT_Constants::bounds,
       tic_tac_toe::TTT_Constants::gridSpace,
       {-4.0f, 6.0f, -3.2f, 4.0f}},
      {"number fill",
       number_fill::MF_Constant::bounds,
       number_fill::MF_Constant::gridSpace,
       {-4.0f, 6.0f, -3.2f, 4.0f}},
  };
  // Each edge is compared by itself, so a failure tells which side moved. For the magic square, x
  // must run from -5 to 5 and y from -3.2 to 4.
  for (const BoundsCase& c : boards) {
    EXPECT_EQ(c.bounds.minX, c.expected.minX) << c.board;
    EXPECT_EQ(c.bounds.maxX, c.expected.maxX) << c.board;
    EXPECT_EQ(c.bounds.minY, c.expected.minY) << c.board;
    EXPECT_EQ(c.bounds.maxY, c.expected.maxY) << c.board;
    // One spacing holds for all the boards. Exact comparison works because 0.05f is a float
    // literal like the field it is compared with; a double 0.05 would differ.
    EXPECT_EQ(c.spacing, 0.05f) << c.board;
  }

  // Both sides are std::string, so the characters are compared. Two const char pointers would be
  // compared by address, and equal texts could then fail.
  struct TextCase {
    std::string actual;
    std::string expected;
  };
  // The level keys differ from game to game, so games sharing one store do not overwrite each
  // other's level. The tags may repeat: the manager tag is "Manager" in all six games. The odd
  // spellings in the constants' names do not matter here, only their values.
  const TextCase texts[] = {
      {sudoku::SudokuConstants::sudokuLevelInfoStoreKey, "SudokuLevel"},
      {magic_square::MS_Constants::gameCurrentLevel, "MS_Level"},
      {number_puzzle::NP_Constants::npGameCurrentLevel, "Np_Level"},
      {n_queens::N_Queen_Constants::nQueenInfoStoreKey, "N_Queen_Level"},
      {tic_tac_toe::TTT_Constants::tttGameCurrentLevel, "TTT_Level"},
      {tic_tac_toe::TTT_Constants::tttComputerPlayerNum, "isOpponentComputer"},
      {number_fill::MF_Constant::gameCurrentLevel, "Mf_Level"},
      {kMoreGamesSourceKey, "MoreGamesSource"},
      {sudoku::SudokuConstants::sudokuLevelInfoProblemKey, "problem"},
      {sudoku::SudokuConstants::sudokuLevelInfoAnserKey, "answer"},
      {sudoku::SudokuConstants::resourceManagerTag, "ResourceManager"},
      {n_queens::N_Queen_Constants::resourceManagerTag, "ResourceManager"},
      {sudoku::SudokuConstants::gameManagerTag, "Manager"},
      {magic_square::MS_Constants::gameManagerTag, "Manager"},
      {number_puzzle::NP_Constants::gameManagerTag, "Manager"},
      {n_queens::N_Queen_Constants::gameManagerTag, "Manager"},
      {tic_tac_toe::TTT_Constants::gameManagerTag, "Manager"},
      {number_fill::MF_Constant::gameManagerTag, "Manager"},
  };
  for (const TextCase& c : texts) EXPECT_EQ(c.actual, c.expected);

  // Empty, filled and queen squares need three different numbers, here -1, 1 and 2, or code
  // reading a grid could not tell them apart.
  EXPECT_EQ(kEmptyGridValue, -1);
  EXPECT_EQ(n_queens::N_Queen_Constants::filledGridValue, 1);
  EXPECT_EQ(n_queens::N_Queen_Constants::queenGridValue, 2);
  // Nine rows and nine columns make the 81 cells of a standard Sudoku board.
  EXPECT_EQ(sudoku::SudokuConstants::gridRows, 9);
  EXPECT_EQ(sudoku::SudokuConstants::gridColums, 9);
}

}  // namespace
}  // namespace tapgrid
