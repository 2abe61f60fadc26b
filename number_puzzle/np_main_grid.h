// The sliding-puzzle board: owns the values, lays out the cells that show them, deals,
// applies the move rule and tests for the solved order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "number_puzzle/np_grid_element.h"
#include "number_puzzle/np_rules.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace tapgrid::number_puzzle {

class NP_MainGrid final : public Component {
 public:
  // N x N empty cells, copies of `gridElement`, where the layout rule puts them.
  void createNpGrid(int boardSize);
  // A new deal into the cells made by createNpGrid.
  void fillValue(int boardSize);
  // Slides the tile at `pos` into an empty neighbour; where it went, or none.
  std::optional<MyPosTuple> isValidMove(const MyPosTuple& pos, int boardSize);
  void swapValues(const MyPosTuple& pos1, const MyPosTuple& pos2);
  bool verifySolution(int boardSize) const;

  void setGameManager(GameObject* temp) { gameManager = temp; }
  const std::vector<std::vector<NP_GridElement*>>& getMyGridElementArr() const {
    return myGridElementArr;
  }
  const TileGrid& getValues() const { return values; }
  // Slides made on this board since it was built; a new deal keeps the count, as the
  // move count does.
  std::int32_t slidesMade() const { return slides; }

  Template gridElement;  // the cell view, set by the scene

 private:
  // The board's size is the one it was built with; the callers' size argument is the same.
  int builtSize() const { return static_cast<int>(values.size()); }
  void showCell(const MyPosTuple& pos);
  void showAll();

  std::vector<std::vector<NP_GridElement*>> myGridElementArr;  // [row][column]
  NP_GridElement* elementAt(const MyPosTuple& pos) const;
  GameObject* gameManager = nullptr;
  TileGrid values;
  std::int32_t slides = 0;
};

}  // namespace tapgrid::number_puzzle
