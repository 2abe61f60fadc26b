// One cell of the N-queens board: it shows the board's value for its position and asks
// for a queen when a free cell is tapped.
#pragma once

#include <cstdint>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "n_queens/n_queen_resource_manager.h"

namespace tapgrid::n_queens {

class N_Queen_MainGrid;
class N_Queen_Manager;

inline constexpr PressStyle kCellPress{-0.07f, 0.1f, 0.1f};

// The board owns the values and counters; the cell reads them through `mainGrid` and
// hands its own changes to the board, so the free-cell set never falls out of step.
class N_Queen_GridElement : public ManagedTappable<N_Queen_Manager> {
 public:
  N_Queen_GridElement() : ManagedTappable(kCellPress) {}

  // Keeps the manager and takes its resource manager from it.
  void setGameManager(GameObject* temp);
  void setMyValue(std::int32_t temp) { updateTotalTimeUpdatedValue(temp); }
  // One queen's mark or unmark on this cell, then the look.
  void updateTotalTimeUpdatedValue(std::int32_t temp);
  // Counter back to 0 first, then `temp` applied.
  void resetElement(std::int32_t temp);
  // Free: the empty material. Attacked: the filled one. Queen: filled, with the picture.
  void setMyMaterial();

  std::int32_t getMyValue() const;
  std::int32_t getTotalTimesUpdated() const;
  bool getIsClickable() const;
  // Whether a cell takes a tap follows from its value alone.
  void setIsClickable(bool) {}
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }

  GameObject* myChild = nullptr;         // shows the queen picture
  N_Queen_MainGrid* mainGrid = nullptr;  // the board this cell shows

 private:
  bool acceptsTap() const override { return getIsClickable(); }
  void tapRefused() override;
  void pressAction() override;

  MyPosTuple myPos{0, 0};
  N_Queen_Resource_Manager* resourceManager = nullptr;
};

}  // namespace tapgrid::n_queens
