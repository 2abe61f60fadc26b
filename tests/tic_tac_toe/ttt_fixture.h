// A real engine running the tic-tac-toe scenes, with helpers that tap named objects the
// way a finger would and read what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "collection/collection.h"
#include "platform/engine.h"
#include "platform/visuals.h"
#include "tests/support/game_fixture.h"
#include "tic_tac_toe/scenes.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_manager.h"

namespace tapgrid::tic_tac_toe::testing {

// Cells and function buttons act 0.2 s after the tap.
inline constexpr double kPressTime = 0.2;

inline constexpr const char* kX = "<color=black>X</color>";
inline constexpr const char* kO = "<color=blue>O</color>";
inline constexpr const char* kXTurn = "<color=black>X's Turn</color>";
inline constexpr const char* kOTurn = "<color=blue>O's Turn</color>";

class TicTacToeTest : public tapgrid::testing::GameFixture {
 protected:
  // A fresh match, as the menu's level choice starts one (it drops the match in progress).
  // -1 plays against a friend; absent keys keep their defaults.
  void startMatch(std::optional<int> storedLevel = std::nullopt,
                  std::optional<int> storedOpponent = std::nullopt) {
    if (storedLevel) settings.setInt("TTT_Level", *storedLevel);
    if (storedOpponent) settings.setInt("isOpponentComputer", *storedOpponent);
    savedGames.setText(kGameId, "");
    ASSERT_TRUE(engine.start(kMatchScene));
  }
  void startFriendMatch(int storedLevel = 0) { startMatch(storedLevel, -1); }

  void tapCell(int row, int column) { tap(cellName(row, column)); }
  // A whole move: the tap and its press.
  void play(int row, int column) { tapAndWait(cellName(row, column)); }

  TTT_Manager& manager() const { return *object("Manager").getComponent<TTT_Manager>(); }
  const TTT_MainGrid& grid() const { return *object("Board").getComponent<TTT_MainGrid>(); }
  std::int32_t valueAt(int row, int column) const { return manager().board().at({row, column}); }
  // How many cells hold the player's mark.
  int marksOf(std::int32_t player) const {
    int count = 0;
    const TTT_Board& board = manager().board();
    for (int r = 0; r < board.size(); ++r) {
      for (int c = 0; c < board.size(); ++c) count += board.at({r, c}) == player ? 1 : 0;
    }
    return count;
  }
  std::string symbol(int row, int column) const { return label(cellName(row, column) + "_Symbol"); }
};

}  // namespace tapgrid::tic_tac_toe::testing
