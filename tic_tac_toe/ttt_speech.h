// What the tic-tac-toe board says to a screen reader.
#pragma once

#include "platform/accessible_scene.h"

namespace tapgrid::tic_tac_toe {

AccessibleDescriber speech();

}  // namespace tapgrid::tic_tac_toe
