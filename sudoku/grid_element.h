// One Sudoku cell: its value, whether it takes taps, and its looks.
#pragma once

#include <cstdint>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "sudoku/resorce_manager.h"

namespace tapgrid::sudoku {

class SudokuManager;

inline constexpr PressStyle kCellPress{-0.01f, 0.1f, 0.1f};

class GridElement : public ManagedTappable<SudokuManager> {
 public:
  GridElement() : ManagedTappable(kCellPress) {}

  void start() override;
  // Shows the digit picture for 1 or more, no picture otherwise. The resources are
  // looked up again, since a value may be set before the cell has started.
  void setMyValue(std::int32_t temp);
  // The material follows the value, not the tappability.
  void setMyMaterial();
  void setIsClickable(bool temp);

  std::int32_t getMyValue() const { return myVal; }
  bool getIsClickable() const { return isClickble; }
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& pos) { myPos = pos; }

  GameObject* myChild = nullptr;  // shows the digit

 private:
  bool acceptsTap() const override { return isClickble; }
  void pressAction() override;

  bool isClickble = true;
  std::int32_t myVal = -1;
  MyPosTuple myPos{0, 0};
  ResorceManager* resourceManager = nullptr;
};

}  // namespace tapgrid::sudoku
