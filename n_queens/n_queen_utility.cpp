// The N-queens solver.
#include "n_queens/n_queen_utility.h"

namespace tapgrid::n_queens {
namespace {

// The row masks of the fast search hold one bit per row.
constexpr std::int32_t kMaskRows = 64;

QueenArray zeroBoard(std::int32_t N) {
  if (N <= 0) return {};
  const auto size = static_cast<std::size_t>(N);
  return QueenArray(size, std::vector<std::int32_t>(size, 0));
}

}  // namespace

QueenArray N_Queen_Utility::getNQueenSolution(std::int32_t N) {
  board = zeroBoard(N);
  counts_ = {};
  if (N > kMaskRows) {
    solveNQUtil(0, N);
  } else if (N > 0) {
    std::int32_t rowOfColumn[kMaskRows];
    if (solveFreeRows(0, N, 0, 0, 0, rowOfColumn)) {
      for (std::int32_t col = 0; col < N; ++col) board[rowOfColumn[col]][col] = 1;
    }
  }
  return board;
}

bool N_Queen_Utility::solveNQUtil(std::int32_t col, std::int32_t N) {
  if (col >= N) return true;
  for (std::int32_t row = 0; row < N; ++row) {
    ++counts_.safetyTests;
    if (!isSafe(board, row, col, N)) continue;
    ++counts_.placementsTried;
    board[row][col] = 1;
    if (solveNQUtil(col + 1, N)) return true;
    board[row][col] = 0;
  }
  return false;
}

bool N_Queen_Utility::isSafe(const QueenArray& board, std::int32_t row, std::int32_t col,
                             std::int32_t N) {
  for (std::int32_t i = 0; i < col; ++i) {
    if (board[row][i] == 1) return false;
  }
  for (std::int32_t i = row, j = col; i >= 0 && j >= 0; --i, --j) {
    if (board[i][j] == 1) return false;
  }
  for (std::int32_t i = row, j = col; i < N && j >= 0; ++i, --j) {
    if (board[i][j] == 1) return false;
  }
  return true;
}

// Bit r of each mask stands for row r of column `col`: a row already taken, or a row on a
// diagonal of an earlier queen. Only the free rows are visited, lowest first, but the counts
// are those of the scanning search: it tests every row up to the one that succeeds, or all N.
// The rows found go to `rowOfColumn`; the board is written once, at the end.
bool N_Queen_Utility::solveFreeRows(std::int32_t col, std::int32_t N, std::uint64_t takenRows,
                                    std::uint64_t fallingDiagonals, std::uint64_t risingDiagonals,
                                    std::int32_t* rowOfColumn) {
  if (col >= N) return true;
  const std::uint64_t allRows = N == kMaskRows ? ~std::uint64_t{0} : (std::uint64_t{1} << N) - 1;
  std::uint64_t freeRows = allRows & ~(takenRows | fallingDiagonals | risingDiagonals);
  while (freeRows != 0) {
    const std::uint64_t bit = freeRows & (~freeRows + 1);
    freeRows &= freeRows - 1;
    const auto row = static_cast<std::int32_t>(__builtin_ctzll(bit));
    ++counts_.placementsTried;
    if (solveFreeRows(col + 1, N, takenRows | bit, (fallingDiagonals | bit) << 1,
                      (risingDiagonals | bit) >> 1, rowOfColumn)) {
      rowOfColumn[col] = row;
      counts_.safetyTests += row + 1;
      return true;
    }
  }
  counts_.safetyTests += N;
  return false;
}

}  // namespace tapgrid::n_queens
