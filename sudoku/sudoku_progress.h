// The stored Sudoku level and the puzzle bank it selects from.
#pragma once

#include <cstdint>
#include <string>

#include "framework/level_progress.h"
#include "platform/component.h"
#include "platform/settings_store.h"
#include "sudoku/sudoku_data.h"

namespace tapgrid::sudoku {

// Sudoku's own arithmetic: the stored value is read as it is, whatever it holds; Next
// stores 0 past the highest index and Previous the highest below 0, so a hand-edited 12
// goes to 0 or 11.
const LevelPolicy& sudokuLevels();

// Sits on the play scene's manager object. The stored level is read as it is: only
// the bank's clamp keeps the puzzle within the ten levels.
class SudokuProgress : public Component {
 public:
  explicit SudokuProgress(SettingsStore& settings);

  std::int32_t getSudokuLevel() const;
  std::int32_t getSudokuDisplayLevel() const;
  void saveSudokuLevel(std::int32_t value);
  // What Next and Previous store, from the level stored now.
  std::int32_t getNextLevel() const { return level_.nextValue(); }
  std::int32_t getPreviousLevel() const { return level_.previousValue(); }
  std::int32_t getTotalLevels() const { return sudokuData.getTotalLevels(); }
  void loadData() { sudokuData.loadData(); }
  std::string getProblemStatementsForLevel(std::int32_t level) const {
    return sudokuData.getProblem(level);
  }
  std::string getAnswerForLevel(std::int32_t level) const { return sudokuData.getAnswer(level); }

  SudokuData sudokuData;

 private:
  LevelProgress level_;
};

}  // namespace tapgrid::sudoku
