// The Sudoku grid text codec.
#include "sudoku/sudoku_constants.h"

#include <cstdint>
#include <limits>

namespace tapgrid::sudoku {

namespace {

// Only these six characters count, so the result does not depend on the locale, and a negative
// char needs no cast.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

enum class ParseError { none, notANumber, outOfRange };

// Digits are accumulated in 64 bits and stop growing once past the 32-bit range,
// so no input can overflow.
ParseError parseInt32(std::string_view text, std::int32_t& value) {
  // Trimming comes before the sign, so " -7 " reads as -7, while the inner space of "- 7" makes it
  // no number.
  text = trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Reached by an empty or blank text and by a lone sign, so the middle piece of "1,,2" ends up as
  // -1, the value of an empty cell.
  if (text.empty()) return ParseError::notANumber;
  // 2147483648, one past the positive maximum, because the magnitude of the lowest 32-bit value
  // must still fit.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return ParseError::notANumber;
    // The loop goes on after growth stops, so a letter behind a long run of digits still gives
    // notANumber and not outOfRange.
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (c - '0');
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue < std::numeric_limits<std::int32_t>::min() ||
      signedValue > std::numeric_limits<std::int32_t>::max()) {
    return ParseError::outOfRange;
  }
  value = static_cast<std::int32_t>(signedValue);
  return ParseError::none;
}

}  // namespace

std::vector<std::string> splitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find(separator, begin);
    if (end == std::string_view::npos) {
      // The rest is a piece even when empty: "" gives one piece and "1," gives two.
      pieces.emplace_back(text.substr(begin));
      return pieces;
    }
    pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

Grid SudokuConstants::getGridFromString(const std::string& temp, const CodecLog& log) {
  Grid grid{};
  const std::vector<std::string> pieces = splitText(temp, ',');
  log.debugLine("---Question====" + temp);
  log.debugLine("---gridValuesTemp====" + std::to_string(pieces.size()));
  const std::size_t cells = static_cast<std::size_t>(gridRows) * gridColums;
  for (std::size_t k = 0; k < pieces.size() && k < cells; ++k) {
    // Piece 40 lands in row 4, column 4. A piece that does not parse becomes -1 and the fill
    // carries on.
    grid[k / gridColums][k % gridColums] = convertStringToInt(pieces[k], log);
  }
  return grid;
}

std::string SudokuConstants::convertGridToString(const Grid& grid) {
  std::string text;
  text.reserve(static_cast<std::size_t>(gridRows) * gridColums * 3);
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      text += std::to_string(value);
      text += ',';
    }
  }
  // Drops the comma after the last value; the grid has a fixed size, so the text is not empty
  // here.
  text.pop_back();
  return text;
}

std::int32_t SudokuConstants::convertStringToInt(std::string_view str, const CodecLog& log) {
  std::int32_t value = 0;
  switch (parseInt32(str, value)) {
    case ParseError::none:
      return value;
    case ParseError::notANumber:
      log.outputLine("Input is not a whole number: \"" + std::string(str) + "\"");
      return -1;
    case ParseError::outOfRange:
      log.outputLine("Number is outside the 32-bit range: \"" + std::string(str) + "\"");
      return -1;
  }
  return -1;
}

MyPosTuple SudokuConstants::get2dIndexFor1dIndex(std::int32_t index) {
  // Index 40 gives (4, 4) and 80 gives (8, 8); the range is not checked, so 81 would give row 9.
  return MyPosTuple(index / gridColums, index % gridColums);
}

}  // namespace tapgrid::sudoku
