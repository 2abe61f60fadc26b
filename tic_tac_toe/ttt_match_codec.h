// A match value as the one line a saved game keeps of each board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tic_tac_toe/ttt_board.h"

namespace tapgrid::tic_tac_toe {

// "computer" or "friend", the player to move ("X" or "O"), then the rows from the top, each
// N of 'X', 'O' and '.', joined by '/': "friend O X../.../...".
std::string encodeMatch(const MatchState& match);
// The match a text encodes, or nullopt when it is not exactly that form, not an N x N board,
// not against the opponent given, or not a match in progress that play can reach.
std::optional<MatchState> decodeMatch(std::string_view text, std::int32_t boardSize,
                                      std::int32_t computerPlayerNum);

}  // namespace tapgrid::tic_tac_toe
