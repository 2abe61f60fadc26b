// The puzzle bank: ten Sudoku puzzles, each a problem text and its answer text.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace tapgrid::sudoku {

using LevelInfo = std::map<std::string, std::string>;  // "problem" and "answer"

class SudokuData {
 public:
  static constexpr std::size_t kLevelCount = 10;

  // Fills every slot with fresh maps; calling it again gives equal maps.
  void loadData();
  // The level is clamped to the bank; an unfilled slot reads as empty texts.
  const LevelInfo& getDataForSpecificLevel(std::int32_t level) const;
  std::string getProblem(std::int32_t level) const;
  std::string getAnswer(std::int32_t level) const;
  // The highest level index, not the number of levels.
  std::int32_t getTotalLevels() const;

  std::array<LevelInfo, kLevelCount> sudokuData;

 private:
  std::string textOf(std::int32_t level, const char* key) const;
};

}  // namespace tapgrid::sudoku
