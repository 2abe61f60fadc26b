// The names of the two tic-tac-toe scenes and of the game.
#pragma once

namespace tapgrid::tic_tac_toe {

inline constexpr const char* kMenuScene = "TicTacToe_Level";  // options, opponent, level
inline constexpr const char* kMatchScene = "TicTacToe";
// The collection's id of the game, also its key in the store of games in progress.
inline constexpr const char* kGameId = "tic-tac-toe";

}  // namespace tapgrid::tic_tac_toe
