// The Sudoku grid text: any text decodes to a board, and a board's text decodes to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "sudoku/sudoku_constants.h"

using tapgrid::fuzz::require;
using tapgrid::sudoku::Grid;
using tapgrid::sudoku::SudokuConstants;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Grid grid = SudokuConstants::getGridFromString(text);
  const std::string encoded = SudokuConstants::convertGridToString(grid);
  require(SudokuConstants::getGridFromString(encoded) == grid, "a board's text decodes to it");
  require(
      SudokuConstants::convertGridToString(SudokuConstants::getGridFromString(encoded)) == encoded,
      "encoding is stable");
  // A piece that parses reads back as its own decimal text.
  const std::int32_t value = SudokuConstants::convertStringToInt(text);
  if (value != -1) {
    require(SudokuConstants::convertStringToInt(std::to_string(value)) == value,
            "a parsed number reads back");
  }
  return 0;
}
