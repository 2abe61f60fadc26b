// The play board's state over plain values: cell values, the counted attack marks and the
// set of free cells.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/my_pos_tuple.h"
#include "n_queens/n_queen_constants.h"

namespace tapgrid::n_queens {

// One cell: its value and how many standing queens mark it (its own queen included).
struct QueenCell {
  std::int32_t myVal = N_Queen_Constants::emptyGridValue;
  std::int32_t totalTimesUpdated = 0;
};

// One queen's mark (filledGridValue, queenGridValue) or unmark (emptyGridValue) on a cell.
// An unmark never takes the counter below 0; the value follows the counter back to empty.
QueenCell updateTotalTimeUpdatedValue(QueenCell cell, std::int32_t temp);

// The cells a queen on `queen` attacks, in marking order: its row, its column, then the
// down-right, up-left, down-left and up-right diagonals, each line without the queen's cell.
std::vector<MyPosTuple> attackedCells(const MyPosTuple& queen, std::int32_t boardSize);

// The board of one level. Every change keeps the free set equal to the cells at
// emptyGridValue, so its size answers how many cells can still take a queen.
class QueenBoard {
 public:
  // A board of N x N free cells; N <= 0 gives an empty board.
  explicit QueenBoard(std::int32_t boardSize);

  std::int32_t size() const { return size_; }
  bool contains(const MyPosTuple& pos) const;
  // The cell at the position; a position off the board reads as a free cell.
  QueenCell cellAt(const MyPosTuple& pos) const;
  static std::int32_t cellIndex(const MyPosTuple& pos, std::int32_t boardSize);

  // Applies one mark or unmark to one cell and keeps the free set in step. A position off
  // the board changes nothing.
  void updateTotalTimeUpdatedValue(const MyPosTuple& pos, std::int32_t temp);
  // The counter back to 0, then `temp` applied, the free set kept in step.
  void resetElement(const MyPosTuple& pos, std::int32_t temp);

  // Marks (filledGridValue, queenGridValue) or unmarks (emptyGridValue twice) the lines of
  // a queen: each attacked cell in marking order gets `otherElementsValue`, then the queen's
  // own cell gets `clickedElementValue`. Returns the cells it changed, in that order; a
  // position off the board changes nothing and returns none.
  std::vector<MyPosTuple> updateAllGridElementsForSelectedElement(const MyPosTuple& tuple,
                                                                  std::int32_t otherElementsValue,
                                                                  std::int32_t clickedElementValue);

  // Every cell free again: counter 0, value empty, all N x N indices in the free set.
  void resetGrid();

  std::int32_t getRemainingBoxes() const { return static_cast<std::int32_t>(myhash1.size()); }
  // Cell indices (row x N + column) of the free cells.
  const std::set<std::int32_t>& freeCells() const { return myhash1; }

 private:
  std::int32_t size_;
  std::vector<QueenCell> cells_;  // row by row
  std::set<std::int32_t> myhash1;
};

// The board as a value: the queens in placing order. Every mark on the board follows from
// it, so it is all that the history and a saved game keep.
using QueenPlacement = std::vector<MyPosTuple>;

// Placing a queen: the placement with `queen` last; the caller has checked the cell is free.
QueenPlacement withQueen(QueenPlacement placement, const MyPosTuple& queen);
// True when each queen, in order, stood on a cell the queens before it left free on a board
// of `boardSize`: the placements the play board can reach.
bool isReachablePlacement(const QueenPlacement& placement, std::int32_t boardSize);
// "row,column" per queen, separated by spaces; "" for no queen.
std::string encodeQueens(const QueenPlacement& placement);
// The placement a text encodes, or nullopt when it is not exactly that form or not
// reachable on a board of `boardSize`.
std::optional<QueenPlacement> decodeQueens(std::string_view text, std::int32_t boardSize);

}  // namespace tapgrid::n_queens
