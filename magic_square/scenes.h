// The magic-square module: its scenes (landing, how to play and play, each built by name)
// and its looks.
#pragma once

#include "framework/game_module.h"

namespace tapgrid::magic_square {

inline constexpr const char* kLandingScene = "MS_Landing";
inline constexpr const char* kHowToPlayScene = "MS_HowToPlay";
inline constexpr const char* kPlayScene = "MS_GamePlay";
// The game's id: the collection's entry and the key of its game in progress.
inline constexpr const char* kGameId = "magic-square";

// Material and picture names of the magic-square looks.
namespace looks {
inline constexpr const char* kCellMaterial = "magic_square_cell";
inline constexpr const char* kHintCellMaterial = "magic_square_cell_hint";
inline constexpr const char* kSelectedCellMaterial = "magic_square_cell_selected";
// Behind the typed number in the selected cell, until it is confirmed.
inline constexpr const char* kPreviewMaterial = "magic_square_cell_preview";
inline constexpr const char* kBoardFrameMaterial = "magic_square_board_frame";
inline constexpr const char* kInputMaterial = "magic_square_input";
inline constexpr const char* kErrorMaterial = "magic_square_error";
inline constexpr const char* kWarningPicture = "magic_square_warning";
}  // namespace looks

// The magic square as the collection lists it.
GameModule gameModule();

}  // namespace tapgrid::magic_square
