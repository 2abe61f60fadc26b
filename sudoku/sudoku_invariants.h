// Sudoku's rules on a live play scene, checked by the soak tests after every event.
#pragma once

#include "framework/game_module.h"

namespace tapgrid::sudoku {

// Givens keep their values, every cell is empty or 1-9, the cells show the board's values,
// cells that take no taps hold the answer's digit, and the move count is the number of
// entries and clears since the last reset, as its label says.
InvariantCheck sudokuInvariants();

}  // namespace tapgrid::sudoku
