// The rules a live N-queens play scene keeps after every event, for soak tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tapgrid::n_queens {

// On the play scene: every counter equals the standing queens that mark its cell, values
// and looks follow the counters, the free set holds exactly the free cells, and the placed
// label shows the move stack. One line per broken rule; any other scene passes.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::n_queens
