// The sliding-puzzle board view: lays out the cells once and shows the board value it is
// given. The value itself, its moves and their count belong to the play controller.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "number_puzzle/np_grid_element.h"
#include "number_puzzle/np_rules.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace tapgrid::number_puzzle {

class NP_MainGrid final : public Component {
 public:
  // N x N cells showing the hole, copies of `gridElement`, where the layout rule puts them.
  // A template without the cell view makes no board.
  void createNpGrid(int boardSize);
  // Where the cells read the value they stand for: the controller's current board.
  void setBoard(std::function<const TileGrid&()> board) { board_ = std::move(board); }
  // Every cell shows `board`, as after a deal or a restored game.
  void showBoard(const TileGrid& board);
  // Only the cells that differ between the two boards are shown anew: a slide, an undo or
  // a redo touches two.
  void showChanges(const TileGrid& before, const TileGrid& after);
  // The number now at `to` glides in from `from`, where it stood before its slide.
  void showSlide(const MyPosTuple& from, const MyPosTuple& to);
  // A tile that cannot move shakes.
  void nudge(const MyPosTuple& pos);
  // The current board's value at `pos`; the hole off the board or without a board.
  std::int32_t valueAt(const MyPosTuple& pos) const;

  void setGameManager(GameObject* temp) { gameManager = temp; }
  const std::vector<std::vector<NP_GridElement*>>& getMyGridElementArr() const {
    return myGridElementArr;
  }

  Template gridElement;  // the cell view, set by the scene

 private:
  void showCell(std::size_t row, std::size_t column, std::int32_t value);

  std::vector<std::vector<NP_GridElement*>> myGridElementArr;  // [row][column]
  NP_GridElement* elementAt(const MyPosTuple& pos) const;
  GameObject* gameManager = nullptr;
  std::function<const TileGrid&()> board_;
};

}  // namespace tapgrid::number_puzzle
