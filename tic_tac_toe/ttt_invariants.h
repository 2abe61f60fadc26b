// The rules a live tic-tac-toe match must keep after every event, for soak tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "tic_tac_toe/ttt_board.h"

namespace tapgrid::tic_tac_toe {

// One line per rule of the game the match value and its outcome break.
std::vector<std::string> matchProblems(const MatchState& match, TTT_ResultStatus status);

// One line per broken rule of the match scene (the value's rules, and what the cells and
// labels show of it); none for the menu or any other scene.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::tic_tac_toe
