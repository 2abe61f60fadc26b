// What the magic square's board and keypad say to a screen reader.
#pragma once

#include "platform/accessible_scene.h"

namespace tapgrid::magic_square {

AccessibleDescriber speech();

}  // namespace tapgrid::magic_square
