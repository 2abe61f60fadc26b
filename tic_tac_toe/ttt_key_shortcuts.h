// The tic-tac-toe keys: tables on the shared key-shortcut component, each key a tap on the
// object it names while that object is shown, so every rule of a tap applies.
#pragma once

#include "framework/key_shortcuts.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_select_level_manager.h"

namespace tapgrid::tic_tac_toe {

// Escape goes home, the undo and redo keys undo and redo, and on 3 x 3 the digits 1 to 9
// take the cells in reading order.
void addMatchKeys(KeyShortcuts& keys, const TTT_MainGrid& grid, GameObject& home, GameObject& undo,
                  GameObject& redo);
// Enter plays, Escape goes back a panel (from the first, to the collection), 1 and 2 choose
// the opponent, 3 to 7 the board; the scene's menu buttons must all be built.
void addMenuKeys(KeyShortcuts& keys, TTT_SelectLevelManager& menu, Scene& scene);

}  // namespace tapgrid::tic_tac_toe
