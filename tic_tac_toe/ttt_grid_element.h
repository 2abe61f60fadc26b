// One tic-tac-toe cell: its position and the symbol label that shows the match's value there.
#pragma once

#include <cstdint>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "tic_tac_toe/ttt_resource_manager.h"

namespace tapgrid::tic_tac_toe {

class TTT_Manager;

inline constexpr PressStyle kCellPress{-0.07f, 0.1f, 0.1f};

class TTT_GridElement : public ManagedTappable<TTT_Manager> {
 public:
  TTT_GridElement() : ManagedTappable(kCellPress) {}

  // Keeps the manager object and the resource component on it.
  void setGameManager(GameObject* temp);
  // The match's value at this cell, read from the controller (empty without one): the
  // cell keeps no copy.
  std::int32_t getMyValue() const;
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }
  bool getIsClickable() const;
  // The player's symbol in the player's colour, or nothing for an empty cell, as the
  // match holds it now.
  void setMySymbol();
  // The bare symbol in red; the next setMySymbol brings the player's colour back.
  void setForWinStreak();

  GameObject* myChild = nullptr;  // the symbol label

 private:
  // An empty cell of a match still in progress; a decided match takes no more marks.
  bool acceptsTap() const override;
  void pressAction() override;
  void showText(std::string text) const;

  MyPosTuple myPos{0, 0};
  TTT_ResourceManager* resourceManager = nullptr;
};

}  // namespace tapgrid::tic_tac_toe
