// The sliding puzzle's arrow keys: each slides a tile into the hole from the side the
// arrow points away from, as a tap on that tile would.
#pragma once

#include "platform/scene.h"

namespace tapgrid::number_puzzle {

class NP_MainGrid;

// ArrowLeft taps the tile right of the hole, ArrowRight the one left of it, ArrowUp the
// one below, ArrowDown the one above; a key with no tile on that side does nothing. With
// them the function buttons' shortcuts, the same as every game's.
void addSlideKeys(Scene& scene, const NP_MainGrid& grid);

}  // namespace tapgrid::number_puzzle
