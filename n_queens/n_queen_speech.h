// What the N-queens board says to a screen reader.
#pragma once

#include "platform/accessible_scene.h"

namespace tapgrid::n_queens {

AccessibleDescriber speech();

}  // namespace tapgrid::n_queens
