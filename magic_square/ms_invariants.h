// The rules a live play scene keeps after every event, for soak tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tapgrid::magic_square {

// One line per broken rule on the play scene; other scenes pass.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::magic_square
