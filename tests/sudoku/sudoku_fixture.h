// A real engine running the Sudoku scenes, with helpers that tap named objects the way
// a finger would and read what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "collection/collection.h"
#include "platform/engine.h"
#include "platform/visuals.h"
#include "sudoku/grid_element.h"
#include "sudoku/keyboard.h"
#include "sudoku/main_grid.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_constants.h"
#include "sudoku/sudoku_data.h"
#include "sudoku/sudoku_manager.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::sudoku::testing {

// Every Sudoku tap acts 0.2 s after it lands, the landing buttons after 0.15 s.
inline constexpr double kPressTime = 0.2;

class SudokuTest : public tapgrid::testing::GameFixture {
 protected:
  void storeLevel(int stored) { settings.setInt("SudokuLevel", stored); }
  void startPlay(std::optional<int> storedLevel = std::nullopt) {
    if (storedLevel) storeLevel(*storedLevel);
    ASSERT_TRUE(engine.start(kPlayScene));
  }

  // Opens the picker on a cell and picks an option: "1"…"9" or "Clear".
  void enter(int row, int column, const std::string& option) {
    tapAndWait(cellName(row, column));
    tapAndWait("Option_" + option);
  }

  SudokuManager& manager() const { return *object("Manager").getComponent<SudokuManager>(); }
  const Grid& board() const { return object("Board").getComponent<MainGrid>()->getGrid(); }
  GridElement& cell(int row, int column) const {
    return *object(cellName(row, column)).getComponent<GridElement>();
  }
  std::optional<std::string> cellPicture(int row, int column) const {
    return object(cellName(row, column) + "_Digit").getComponent<PictureSlot>()->picture();
  }
  std::string cellMaterial(int row, int column) const {
    return object(cellName(row, column)).getComponent<MaterialSlot>()->material();
  }

  static SudokuData bank() {
    SudokuData data;
    data.loadData();
    return data;
  }
  static Grid problemOf(int level) {
    return SudokuConstants::getGridFromString(bank().getProblem(level));
  }
  static Grid answerOf(int level) {
    return SudokuConstants::getGridFromString(bank().getAnswer(level));
  }
};

}  // namespace tapgrid::sudoku::testing
