// The rules a live tic-tac-toe match must keep after every event, for soak tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tapgrid::tic_tac_toe {

// One line per broken rule of the match scene; none for the menu or any other scene.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::tic_tac_toe
