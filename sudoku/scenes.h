// The Sudoku module: its scenes (landing, how to play and play, each built by name) and looks.
#pragma once

#include <string>

#include "framework/game_module.h"

namespace tapgrid::sudoku {

// The id the collection and the games in progress know Sudoku by.
inline constexpr const char* kGameId = "sudoku";
inline constexpr const char* kLandingScene = "SudokuLanding";
inline constexpr const char* kHowToPlayScene = "Sudoku_HowToPlay";
inline constexpr const char* kPlayScene = "SudokuScene";

// Material and picture names of the Sudoku looks.
namespace looks {
inline constexpr const char* kPrefilledCellMaterial = "sudoku_cell_prefilled";
inline constexpr const char* kOpenCellMaterial = "sudoku_cell_open";
inline constexpr const char* kSelectedCellMaterial = "sudoku_cell_selected";
inline constexpr const char* kBoardFrameMaterial = "sudoku_board_frame";
inline constexpr const char* kBoxMaterial = "sudoku_box";
inline constexpr const char* kClearPicture = "sudoku_clear";
// "sudoku_digit_1" … "sudoku_digit_9".
std::string digitPicture(int digit);
// "sudoku_note_1" … "sudoku_note_9": the small candidates of a cell's notes.
std::string notePicture(int digit);
}  // namespace looks

// Sudoku as the collection lists it.
GameModule gameModule();

}  // namespace tapgrid::sudoku
