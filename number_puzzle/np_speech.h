// What the sliding puzzle says to a screen reader.
#pragma once

#include "platform/accessible_scene.h"

namespace tapgrid::number_puzzle {

AccessibleDescriber speech();

}  // namespace tapgrid::number_puzzle
