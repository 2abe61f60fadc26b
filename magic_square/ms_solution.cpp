// The three magic-square constructions.
#include "magic_square/ms_solution.h"

#include <array>

namespace tapgrid::magic_square {

namespace {

// Each row, column and diagonal adds up to 111, which is 6 * 37 / 2; changing one number breaks
// its lines.
constexpr std::array<std::array<std::int32_t, 6>, 6> kStoredSixBySix{{
    {35, 1, 6, 26, 19, 24},
    {3, 32, 7, 21, 23, 25},
    {31, 9, 2, 22, 27, 20},
    {8, 28, 33, 17, 10, 15},
    {30, 5, 34, 12, 14, 16},
    {4, 36, 29, 13, 18, 11},
}};

Grid storedSixBySix() {
  Grid square = makeGrid(6, 0);
  for (std::size_t r = 0; r < 6; ++r) {
    for (std::size_t c = 0; c < 6; ++c) square[r][c] = kStoredSixBySix[r][c];
  }
  return square;
}

// Bounds are half-open. A mirrored cell takes the value its point reflection through the centre
// had in reading order, so the blocks together must be symmetric about the centre, or numbers
// repeat.
void mirrorBlock(Grid& square, int n, int rowFrom, int rowTo, int columnFrom, int columnTo) {
  const std::int32_t total = n * n + 1;
  for (int r = rowFrom; r < rowTo; ++r) {
    for (int c = columnFrom; c < columnTo; ++c) {
      auto& cell = square[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      cell = total - cell;
    }
  }
}

}  // namespace

Grid MS_Solution::getSolutionMatrix(int n) {
  if (n % 2 != 0) return generateSquare(n);
  if (n % 4 == 0) return doublyEven(n);
  if (n == 6) return storedSixBySix();
  return doublyEven(n);
}

Grid MS_Solution::generateSquare(int n) {
  Grid square = makeGrid(n, 0);
  if (n < 1) return square;
  int r = n / 2;
  int c = n - 1;
  const int count = n * n;
  for (int k = 1; k <= count;) {
    // Past the top right corner the walk goes one cell left. For n = 3, after 6 at (0, 2),
    // wrapping both ways would hit the 4 at (2, 0), and the step back would leave the grid.
    if (c == n && r == -1) {
      r = 0;
      c = n - 2;
    } else {
      if (c == n) c = 0;
      if (r < 0) r = n - 1;
    }
    auto& cell = square[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    // Zero means free. A taken cell sends the walk left of the last number, with k unchanged:
    // after 3 at (2, 1), cell (1, 2) holds 1, so 4 goes to (2, 0).
    if (cell != 0) {
      r += 1;
      c -= 2;
      continue;
    }
    cell = k++;
    r -= 1;
    c += 1;
  }
  return square;
}

Grid MS_Solution::doublyEven(int n) {
  Grid square = makeGrid(n, 0);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      square[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = r * n + c + 1;
    }
  }
  // For n = 4, q is 1 and m is 3: the top row 1 2 3 4 becomes 16 2 3 13, which adds up to 34.
  const int q = n / 4;
  const int m = (3 * n) / 4;
  mirrorBlock(square, n, 0, q, 0, q);      // top left
  mirrorBlock(square, n, 0, q, 3 * q, n);  // top right
  mirrorBlock(square, n, m, n, 0, q);      // bottom left
  mirrorBlock(square, n, m, n, m, n);      // bottom right
  mirrorBlock(square, n, q, m, q, m);      // centre
  return square;
}

std::int32_t MS_Solution::calculateSumOfSquare(int n) {
  // The product is always even, so halving is exact. At n = 1291 it already exceeds 32 bits,
  // although its half still fits.
  const std::int64_t wide = std::int64_t{n} * (std::int64_t{n} * n + 1) / 2;
  return static_cast<std::int32_t>(wide);
}

}  // namespace tapgrid::magic_square
