// The tic-tac-toe menu entries: play or exit, the opponent, and the board size.
#pragma once

#include <cstdint>

#include "framework/manager_lookup.h"
#include "tic_tac_toe/ttt_select_level_manager.h"

namespace tapgrid::tic_tac_toe {

// Three kinds of menu entry that differ in the choice they carry and in their press timing. Each
// gives its press style to the shared tappable base when built, keeps its choice in a public
// field, and passes that field to the menu controller when pressed.
inline constexpr PressStyle kOptionsPress{-0.1f, 0.1f, 0.2f};
inline constexpr PressStyle kOpponentPress{-0.1f, 0.1f, 0.1f};
inline constexpr PressStyle kLevelPress{-0.1f, 0.1f, 0.2f};

class TTT_Options : public ManagedTappable<TTT_SelectLevelManager> {
 public:
  explicit TTT_Options(TTT_PlayOptions options)
      : ManagedTappable(kOptionsPress), playOptions(options) {}
  TTT_PlayOptions playOptions;

 private:
  void pressAction() override;
};

class TTT_SelectOpponent : public ManagedTappable<TTT_SelectLevelManager> {
 public:
  explicit TTT_SelectOpponent(TTT_OpponentType type)
      : ManagedTappable(kOpponentPress), ooponentType(type) {}
  TTT_OpponentType ooponentType;

 private:
  void pressAction() override;
};

class TTT_SelectLevel : public ManagedTappable<TTT_SelectLevelManager> {
 public:
  explicit TTT_SelectLevel(std::int32_t level) : ManagedTappable(kLevelPress), myLevel(level) {}
  // An index, not a board size: 0 leads to a 3 x 3 board and 4 to 7 x 7.
  std::int32_t myLevel;

 private:
  void pressAction() override;
};

}  // namespace tapgrid::tic_tac_toe
