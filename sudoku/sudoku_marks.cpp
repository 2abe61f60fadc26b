// Clashes and digit styles.
#include "sudoku/sudoku_marks.h"

namespace tapgrid::sudoku {

namespace {

// Turns plain grid values into marks and colours for the board. clashingCells builds one table of
// flags from rows, columns and boxes; digitStyleAt reads it together with the cell kinds, and
// inkOf turns the style into an ink. focusMarks, tintOf and outlineOf do the like for the cells
// around the chosen one. Nothing is kept between calls, so the clash table must come from the same
// grid as the board it is read with.
constexpr std::size_t kBox = 3;

// Marks every cell of `cells` whose digit appears twice among them.
template <class CellOf>
void markRepeats(const Grid& grid, CellMarks& marks, CellOf cellOf) {
  // A digit indexes its own counter and slot 0 stays unused. The range check keeps -1 and other
  // odd values from indexing outside the array.
  std::array<int, kGridSize + 1> seen{};
  for (std::size_t k = 0; k < kGridSize; ++k) {
    const auto [r, c] = cellOf(k);
    const std::int32_t digit = grid[r][c];
    if (digit >= 1 && digit <= static_cast<std::int32_t>(kGridSize)) ++seen[digit];
  }
  // A second pass is needed because the first of two equal digits is known as a repeat only after
  // all nine cells are counted.
  for (std::size_t k = 0; k < kGridSize; ++k) {
    const auto [r, c] = cellOf(k);
    const std::int32_t digit = grid[r][c];
    if (digit >= 1 && digit <= static_cast<std::int32_t>(kGridSize) && seen[digit] > 1) {
      // Marks are only set, never cleared, so a clash found in the row survives the column and box
      // passes.
      marks[r][c] = true;
    }
  }
}

}  // namespace

CellMarks clashingCells(const Grid& grid) {
  CellMarks marks{};
  for (std::size_t i = 0; i < kGridSize; ++i) {
    markRepeats(grid, marks, [i](std::size_t k) { return std::pair{i, k}; });
    markRepeats(grid, marks, [i](std::size_t k) { return std::pair{k, i}; });
    // Box 5 starts at row 3, column 6; its k = 7 is then row 5, column 7.
    const std::size_t top = i / kBox * kBox;
    const std::size_t left = i % kBox * kBox;
    markRepeats(grid, marks, [top, left](std::size_t k) {
      return std::pair{top + k / kBox, left + k % kBox};
    });
  }
  return marks;
}

DigitStyle digitStyleAt(const SudokuBoard& board, const CellMarks& clashes, std::size_t row,
                        std::size_t column) {
  if (board.gridValues[row][column] < 1) return DigitStyle::none;
  // Tested before the kind, so a given that repeats is drawn as a clash too.
  if (clashes[row][column]) return DigitStyle::clash;
  switch (board.kinds[row][column]) {
    case CellKind::given:
      return DigitStyle::given;
    case CellKind::hinted:
      return DigitStyle::hinted;
    case CellKind::open:
      return DigitStyle::typed;
  }
  return DigitStyle::typed;
}

std::optional<Rgb> inkOf(DigitStyle style) {
  switch (style) {
    case DigitStyle::typed:
      return kTypedInk;
    case DigitStyle::hinted:
      return kHintedInk;
    case DigitStyle::clash:
      return kClashInk;
    case DigitStyle::none:
    case DigitStyle::given:
      return std::nullopt;
  }
  return std::nullopt;
}

FocusMarks focusMarks(const Grid& grid, const std::optional<MyPosTuple>& chosen) {
  FocusMarks marks{};
  // Checked while still signed: a negative coordinate would become a huge index in the casts
  // below.
  if (!chosen || chosen->x() < 0 || chosen->y() < 0 ||
      chosen->x() >= static_cast<std::int32_t>(kGridSize) ||
      chosen->y() >= static_cast<std::int32_t>(kGridSize)) {
    return marks;
  }
  const auto row = static_cast<std::size_t>(chosen->x());
  const auto column = static_cast<std::size_t>(chosen->y());
  const std::int32_t digit = grid[row][column];
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const bool sameBox = r / kBox == row / kBox && c / kBox == column / kBox;
      // Comes before the line test, so an equal digit in the same row gets sameDigit. An empty
      // chosen cell must not match the other empty cells, hence digit >= 1.
      if (digit >= 1 && grid[r][c] == digit) {
        marks[r][c] = FocusMark::sameDigit;
      } else if (r == row || c == column || sameBox) {
        marks[r][c] = FocusMark::line;
      }
    }
  }
  // The chosen cell has its own selection look.
  marks[row][column] = FocusMark::none;
  return marks;
}

std::optional<Rgb> tintOf(FocusMark mark) {
  if (mark == FocusMark::none) return std::nullopt;
  return kLineTint;
}

std::optional<Rgb> outlineOf(FocusMark mark) {
  if (mark == FocusMark::sameDigit) return kSameDigitRing;
  return std::nullopt;
}

}  // namespace tapgrid::sudoku
