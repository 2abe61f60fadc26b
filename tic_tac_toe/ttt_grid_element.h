// One tic-tac-toe cell: its value and position, and the symbol label that shows them.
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
  void setMyValue(std::int32_t temp);
  void resetElement(std::int32_t temp) { setMyValue(temp); }
  std::int32_t getMyValue() const { return myVal; }
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }
  bool getIsClickable() const;
  // The player's symbol in the player's colour, or nothing for an empty cell.
  void setMySymbol();
  // The bare symbol in red; the next setMySymbol brings the player's colour back.
  void setForWinStreak();

  GameObject* myChild = nullptr;  // the symbol label

 private:
  // An empty cell of a match still in progress; a decided match takes no more marks.
  bool acceptsTap() const override;
  void pressAction() override;
  void showText(std::string text) const;

  std::int32_t myVal = -1;
  MyPosTuple myPos{0, 0};
  TTT_ResourceManager* resourceManager = nullptr;
};

}  // namespace tapgrid::tic_tac_toe
