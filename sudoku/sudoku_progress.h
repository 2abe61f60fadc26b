// The stored Sudoku level and the puzzle bank it selects from.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/settings_store.h"
#include "sudoku/sudoku_data.h"

namespace tapgrid::sudoku {

// Sits on the play scene's manager object. The stored level is read as it is: only
// the bank's clamp keeps the puzzle within the ten levels.
class SudokuProgress : public Component {
 public:
  explicit SudokuProgress(SettingsStore& settings) : settings_(settings) {}

  std::int32_t getSudokuLevel() const;
  std::int32_t getSudokuDisplayLevel() const;
  void saveSudokuLevel(std::int32_t value);
  std::int32_t getTotalLevels() const { return sudokuData.getTotalLevels(); }
  void loadData() { sudokuData.loadData(); }
  std::string getProblemStatementsForLevel(std::int32_t level) const {
    return sudokuData.getProblem(level);
  }
  std::string getAnswerForLevel(std::int32_t level) const { return sudokuData.getAnswer(level); }

  SudokuData sudokuData;

 private:
  SettingsStore& settings_;
};

}  // namespace tapgrid::sudoku
