// The tic-tac-toe module: its menu and match scenes, each built by name, and its looks.
#pragma once

#include "framework/game_module.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

// Material names of the tic-tac-toe looks.
namespace looks {
inline constexpr const char* kCellMaterial = "tic_tac_toe_cell";
inline constexpr const char* kBoardFrameMaterial = "tic_tac_toe_board_frame";
inline constexpr const char* kResultMaterial = "tic_tac_toe_result";
}  // namespace looks

// Tic-tac-toe as the collection lists it.
GameModule gameModule();

}  // namespace tapgrid::tic_tac_toe
