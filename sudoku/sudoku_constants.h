// The Sudoku grid text codec: 81 comma-separated values, row by row, -1 for an empty cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/constants.h"
#include "framework/my_pos_tuple.h"

namespace tapgrid::sudoku {

// A 9 x 9 board indexed [row][column]; a new grid holds 0 in every cell.
inline constexpr std::size_t kGridSize = 9;
using Grid = std::array<std::array<std::int32_t, kGridSize>, kGridSize>;

// Where the codec's diagnostics go; an empty sink stays silent.
struct CodecLog {
  std::function<void(const std::string&)> debug;
  std::function<void(const std::string&)> out;

  void debugLine(const std::string& line) const {
    if (debug) debug(line);
  }
  void outputLine(const std::string& line) const {
    if (out) out(line);
  }
};

// Splits at every separator; empty pieces count, so "1,,2" has three pieces.
std::vector<std::string> splitText(std::string_view text, char separator);

struct SudokuConstants {
  static constexpr const char* resourceManagerTag = "ResourceManager";
  static constexpr const char* gameManagerTag = kGameManagerTag;
  static constexpr const char* sudokuLevelInfoStoreKey = "SudokuLevel";
  static constexpr std::int32_t gridRows = 9;
  static constexpr std::int32_t gridColums = 9;
  static constexpr const char* sudokuLevelInfoProblemKey = "problem";
  static constexpr const char* sudokuLevelInfoAnserKey = "answer";

  // 0 for a negative index, the index while it is in range, else the last valid index.
  template <class Sequence>
  static std::int32_t verifyIndexForArray(std::int32_t index, const Sequence& arr) {
    if (index < 0) return 0;
    const auto length = static_cast<std::int64_t>(arr.size());
    if (index < length) return index;
    return static_cast<std::int32_t>(length - 1);
  }

  // Logs the text and its piece count; cells past the last piece stay 0, pieces past
  // the 81st are ignored.
  static Grid getGridFromString(const std::string& temp, const CodecLog& log = {});
  static std::string convertGridToString(const Grid& grid);
  // A signed decimal with optional surrounding white space; anything else (or a value
  // outside 32 bits) writes one line to the output and gives -1.
  static std::int32_t convertStringToInt(std::string_view str, const CodecLog& log = {});
  static MyPosTuple get2dIndexFor1dIndex(std::int32_t index);
};

}  // namespace tapgrid::sudoku
