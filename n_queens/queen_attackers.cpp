// Attackers of a cell.
#include "n_queens/queen_attackers.h"

#include <cstdlib>

namespace tapgrid::n_queens {

// Compares the row and column distances between the cell and each queen; equal distances mean a
// shared diagonal, as with (0, 1) and (2, 3), both 2 apart.
QueenPlacement attackersOf(const MyPosTuple& cell, const QueenPlacement& placement) {
  QueenPlacement attackers;
  for (const MyPosTuple& queen : placement) {
    const int rows = std::abs(queen.x() - cell.x());
    const int columns = std::abs(queen.y() - cell.y());
    if (rows == 0 && columns == 0) continue;
    if (rows == 0 || columns == 0 || rows == columns) attackers.push_back(queen);
  }
  return attackers;
}

}  // namespace tapgrid::n_queens
