// The N-queens solver: the first placement with columns filled left to right, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace tapgrid::n_queens {

// [row][column]; 1 is a queen, 0 an empty cell.
using QueenArray = std::vector<std::vector<std::int32_t>>;

// How much work a search did: every queen put down, and every safety test it asked for.
struct SearchCounts {
  std::int64_t placementsTried = 0;
  std::int64_t safetyTests = 0;
};

// A plain object with no scene: made, asked once, dropped.
class N_Queen_Utility {
 public:
  // A fresh all-zero N x N board holding the first placement, or only zeros when there is
  // none (N = 2, 3). N = 0 and below give an empty array. The result is a copy: a second
  // call never changes what the first returned. Searches over free rows only, with the same
  // order, the same placement and the same counts as solveNQUtil.
  QueenArray getNQueenSolution(std::int32_t N);

  // The plain backtracking search over `board`, one column per call; it scans the board for
  // every safety test. Kept as the yardstick of the fast search: the game never calls it.
  bool solveNQUtil(std::int32_t col, std::int32_t N);

  // True when no queen on `board` left of `col` attacks (row, col): the row, then the
  // upper-left and lower-left diagonals, each from (row, col) itself.
  static bool isSafe(const QueenArray& board, std::int32_t row, std::int32_t col, std::int32_t N);

  // The work of the searches since the last getNQueenSolution (or since creation).
  const SearchCounts& counts() const { return counts_; }

  QueenArray board;

 private:
  bool solveFreeRows(std::int32_t col, std::int32_t N, std::uint64_t takenRows,
                     std::uint64_t fallingDiagonals, std::uint64_t risingDiagonals,
                     std::int32_t* rowOfColumn);

  SearchCounts counts_;
};

}  // namespace tapgrid::n_queens
