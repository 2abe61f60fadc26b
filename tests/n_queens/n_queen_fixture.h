// A real engine running the N-queens scenes, with helpers that tap named objects the way a
// finger would and read what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collection/collection.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_grid_element.h"
#include "n_queens/n_queen_main_grid.h"
#include "n_queens/n_queen_manager.h"
#include "n_queens/scenes.h"
#include "platform/visuals.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::n_queens::testing {

// Every N-queens tap acts 0.2 s after it lands.
inline constexpr double kPressTime = 0.2;

using Cell = std::pair<int, int>;  // row, column

class NQueenTest : public tapgrid::testing::GameFixture {
 protected:
  void storeLevel(int stored) { settings.setInt(N_Queen_Constants::nQueenInfoStoreKey, stored); }
  void startPlay(std::optional<int> storedLevel = std::nullopt) {
    if (storedLevel) storeLevel(*storedLevel);
    ASSERT_TRUE(engine.start(kPlayScene));
  }

  using GameFixture::cellName;
  static std::string cellName(Cell cell) { return cellName(cell.first, cell.second); }

  void place(Cell cell) { tapAndWait(cellName(cell)); }
  void placeAll(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) place(cell);
  }

  N_Queen_Manager& manager() const { return *object("Manager").getComponent<N_Queen_Manager>(); }
  N_Queen_MainGrid& grid() const { return *object("Board").getComponent<N_Queen_MainGrid>(); }
  N_Queen_GridElement& cell(Cell at) const {
    return *object(cellName(at)).getComponent<N_Queen_GridElement>();
  }
  int boardSize() const { return static_cast<int>(grid().getMyGridElementArr().size()); }
  std::string material(const std::string& name) const {
    return object(name).getComponent<MaterialSlot>()->material();
  }
  bool queenShown(Cell at) const { return shown(cellName(at) + "_Queen"); }

  // What the board shows: the queens (cells with the picture) and the free cells.
  std::set<Cell> shownQueens() const {
    std::set<Cell> queens;
    for (int r = 0; r < boardSize(); ++r) {
      for (int c = 0; c < boardSize(); ++c) {
        if (queenShown({r, c})) queens.insert({r, c});
      }
    }
    return queens;
  }
  std::set<Cell> freeCells() const {
    std::set<Cell> cells;
    for (const int index : grid().board().freeCells()) {
      cells.insert({index / boardSize(), index % boardSize()});
    }
    return cells;
  }
  std::set<Cell> hintQueens() const {
    std::set<Cell> queens;
    for (int r = 0; r < boardSize(); ++r) {
      for (int c = 0; c < boardSize(); ++c) {
        const std::string name = "Hint_" + std::to_string(r) + "_" + std::to_string(c) + "_Queen";
        if (object(name).activeSelf()) queens.insert({r, c});
      }
    }
    return queens;
  }
  // The four info labels, in the panel's order.
  std::vector<std::string> infoLabels() const {
    return {label("Label_Level"), label("Label_Moves"), label("Label_MaxQueens"),
            label("Label_Placed")};
  }
};

}  // namespace tapgrid::n_queens::testing
