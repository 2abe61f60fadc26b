// The N-queens module: its scenes (landing, how to play and play, each built by name) and looks.
#pragma once

#include "framework/game_module.h"
#include "framework/scene_kit.h"

namespace tapgrid::n_queens {

inline constexpr const char* kLandingScene = "Scene1";
// The game's id, also the key of its game in progress.
inline constexpr const char* kGameId = "n-queens";
inline constexpr const char* kHowToPlayScene = "N_Queen_HowToPlay";
inline constexpr const char* kPlayScene = "N_Queen";
// Shared with the other games; the landing screen leads there once it is built.
inline constexpr const char* kMoreGamesScene = "MoreGames";

// Where both boards are shown, right of the side column, in scene units.
inline constexpr Box kBoardArea{3.95f, 0.0f, 9.2f, 9.2f};

// Material and picture names of the N-queens looks.
namespace looks {
inline constexpr const char* kEmptyCellMaterial = "n_queens_cell_empty";
inline constexpr const char* kFilledCellMaterial = "n_queens_cell_filled";
inline constexpr const char* kBoardFrameMaterial = "n_queens_board_frame";
inline constexpr const char* kHintCellMaterial = "n_queens_hint_cell";
inline constexpr const char* kHintBackdropMaterial = "n_queens_hint_backdrop";
inline constexpr const char* kUnavailableButtonMaterial = "n_queens_button_unavailable";
inline constexpr const char* kQueenPicture = "n_queens_queen";
inline constexpr const char* kHintQueenPicture = "n_queens_hint_queen";
}  // namespace looks

// N-queens as the collection lists it.
GameModule gameModule();

}  // namespace tapgrid::n_queens
