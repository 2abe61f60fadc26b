// Sudoku's rules on a live play scene, checked by the soak tests after every event.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tapgrid::sudoku {

// On the play scene (any other scene passes): givens keep their values, every cell is empty
// or 1-9, the cells show the board's values at their own positions, cells that take no taps
// hold the answer's digit, the move count, as its label says, is no less than the open cells
// holding a digit (each one entered since the last reset), and the board shown is the one
// its history stands on.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::sudoku
