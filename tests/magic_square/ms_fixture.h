// A real engine running the magic-square scenes, with helpers that tap named objects the
// way a finger would and read what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "collection/collection.h"
#include "magic_square/ms_grid_element.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_solution.h"
#include "magic_square/scenes.h"
#include "platform/engine.h"
#include "platform/visuals.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::magic_square::testing {

// Cells, keys and function buttons act 0.2 s after the tap.
inline constexpr double kPressTime = 0.2;

class MagicSquareTest : public tapgrid::testing::GameFixture {
 protected:
  // Starts the play scene on a fresh board, as the landing's Play does, and lets the
  // solution be built.
  void startPlay(std::optional<int> storedLevel = std::nullopt) {
    savedGames.setText(kGameId, "");
    resumePlay(storedLevel);
  }
  // Starts the play scene as it is left: a saved game of the stored level is taken up.
  void resumePlay(std::optional<int> storedLevel = std::nullopt) {
    if (storedLevel) settings.setInt("MS_Level", *storedLevel);
    ASSERT_TRUE(engine.start(kPlayScene));
    engine.advance(0.01);
  }

  // Types the digits on the open keyboard.
  void type(const std::string& digits) {
    for (const char digit : digits) tapAndWait(std::string("Key_") + digit);
  }
  // Taps the cell, types the digits and confirms them with OK.
  void enter(int row, int column, const std::string& digits) {
    tapAndWait(cellName(row, column));
    type(digits);
    tapAndWait("Key_Ok");
  }
  // Enters the solution's number into every cell the predicate picks.
  template <class Pick>
  void enterSolution(Pick pick) {
    const Grid& solution = manager().getSolutionMatrix();
    for (int r = 0; r < manager().getBoardSize(); ++r) {
      for (int c = 0; c < manager().getBoardSize(); ++c) {
        if (pick(r, c)) enter(r, c, std::to_string(solution[r][c]));
      }
    }
  }

  MS_Manager& manager() const { return *object("Manager").getComponent<MS_Manager>(); }
  MS_MainGrid& grid() const { return *object("Board").getComponent<MS_MainGrid>(); }
  const Grid& board() const { return grid().getGrid(); }
  MS_GridElement& cell(int row, int column) const {
    return *object(cellName(row, column)).getComponent<MS_GridElement>();
  }
  const TextLabel& cellLabel(int row, int column) const {
    return *object(cellName(row, column) + "_Number").getComponent<TextLabel>();
  }
  int storedLevel() const { return settings.getInt("MS_Level", -100); }
};

}  // namespace tapgrid::magic_square::testing
