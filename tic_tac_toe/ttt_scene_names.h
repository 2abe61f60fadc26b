// The names of the two tic-tac-toe scenes.
#pragma once

namespace tapgrid::tic_tac_toe {

inline constexpr const char* kMenuScene = "TicTacToe_Level";  // options, opponent, level
inline constexpr const char* kMatchScene = "TicTacToe";

}  // namespace tapgrid::tic_tac_toe
