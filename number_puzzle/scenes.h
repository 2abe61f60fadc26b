// The sliding-puzzle module: its scenes (landing, how to play and play, each built by
// name), its looks, and the cell view the number-fill scaffold borrows.
#pragma once

#include "framework/game_module.h"
#include "platform/scene.h"

namespace tapgrid::number_puzzle {

// The game's id: in the collection, and the key of its game in progress.
inline constexpr const char* kGameId = "number-puzzle";

inline constexpr const char* kLandingScene = "NumPuz_Landing";
inline constexpr const char* kHowToPlayScene = "NP_HowToPlay";
inline constexpr const char* kPlayScene = "NumPuz";

// Material names of the sliding-puzzle looks.
namespace looks {
inline constexpr const char* kTileMaterial = "number_puzzle_tile";
inline constexpr const char* kHoleMaterial = "number_puzzle_hole";
inline constexpr const char* kBoardMaterial = "number_puzzle_board";
}  // namespace looks

// A tappable cell with its number label, empty until a board gives it a value.
Template gridElementTemplate();

// The sliding puzzle as the collection lists it.
GameModule gameModule();

}  // namespace tapgrid::number_puzzle
