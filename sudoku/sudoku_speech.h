// What Sudoku's cells and picker say to a screen reader.
#pragma once

#include "platform/accessible_scene.h"

namespace tapgrid::sudoku {

AccessibleDescriber speech();

}  // namespace tapgrid::sudoku
