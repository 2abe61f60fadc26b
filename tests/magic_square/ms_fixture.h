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
#include "tests/support/engine_fixture.h"

namespace tapgrid::magic_square::testing {

// Cells, keys and function buttons act 0.2 s after the tap.
inline constexpr double kPressTime = 0.2;

class MagicSquareTest : public tapgrid::testing::EngineFixture {
 protected:
  MagicSquareTest() { EXPECT_TRUE(registerAllScenes(engine).empty()); }

  // Starts the play scene and lets the solution be built.
  void startPlay(std::optional<int> storedLevel = std::nullopt) {
    if (storedLevel) settings.setInt("MS_Level", *storedLevel);
    ASSERT_TRUE(engine.start(kPlayScene));
    engine.advance(0.01);
  }

  static std::string cellName(int row, int column) {
    return "Cell_" + std::to_string(row) + "_" + std::to_string(column);
  }

  // Taps the centre of the named object; the object must be the one hit.
  void tap(const std::string& name) {
    GameObject& target = object(name);
    const Vec3 centre = target.worldPosition();
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &target)
        << name << " is covered or inactive";
    engine.tapAt(centre.x, centre.y);
  }
  void tapAndWait(const std::string& name) {
    tap(name);
    engine.advance(kPressTime);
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
  std::string label(const std::string& name) const {
    return object(name).getComponent<TextLabel>()->text();
  }
  bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
  int storedLevel() const { return settings.getInt("MS_Level", -100); }
};

}  // namespace tapgrid::magic_square::testing
