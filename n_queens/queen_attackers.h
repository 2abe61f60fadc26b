// Which queens attack a cell: what a player is shown when a tap on an attacked cell is refused.
#pragma once

#include "framework/my_pos_tuple.h"
#include "n_queens/queen_board.h"

namespace tapgrid::n_queens {

// The queens of `placement` sharing the cell's row, column or a diagonal, in placement
// order; a queen on the cell itself is not its own attacker.
QueenPlacement attackersOf(const MyPosTuple& cell, const QueenPlacement& placement);

}  // namespace tapgrid::n_queens
