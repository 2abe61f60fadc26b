// The rules a live sliding-puzzle board must keep, checked by the soak tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/history.h"
#include "number_puzzle/np_rules.h"
#include "platform/scene.h"

namespace tapgrid::number_puzzle {

// One line per broken rule of a game's values: the board shown is N x N, holds each tile
// once and one hole, and can be solved; every board in the history is one slide from the
// one before; and each step from the deal to the board shown counted a move.
std::vector<std::string> checkPlayRules(const History<TileGrid>& history, std::int32_t moves,
                                        std::int32_t boardSize);

// One line per broken rule of the play scene; none for any other scene.
std::vector<std::string> checkInvariants(const Scene& scene);

}  // namespace tapgrid::number_puzzle
