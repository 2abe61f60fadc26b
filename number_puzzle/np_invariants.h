// The rules a live sliding-puzzle board must keep, checked by the soak tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tapgrid::number_puzzle {

// One line per broken rule of the play scene; none for any other scene.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::number_puzzle
