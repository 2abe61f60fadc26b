// One Sudoku cell: it shows the board's value at its position and asks for the number
// picker when an open cell is tapped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "sudoku/resorce_manager.h"

namespace tapgrid::sudoku {

class MainGrid;
class SudokuManager;

inline constexpr PressStyle kCellPress{-0.01f, 0.1f, 0.1f};

// The board owns the value and whether the cell is open; the cell reads them through
// `mainGrid` and only draws them.
class GridElement : public ManagedTappable<SudokuManager> {
 public:
  GridElement() : ManagedTappable(kCellPress) {}

  void start() override;
  // Shows the digit picture for 1 or more, no picture otherwise. The resources are
  // looked up again, since a value may be shown before the cell has started.
  void setMyValue(std::int32_t temp);
  // The given look for a given or hinted digit, the open look otherwise: an entry keeps
  // the open look.
  void setMyMaterial();

  // The board's value and openness at this cell's position.
  std::int32_t getMyValue() const;
  bool getIsClickable() const;
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& pos) { myPos = pos; }

  GameObject* myChild = nullptr;  // shows the digit
  // The small candidates 1-9 in a 3x3, each shown while the cell holds it as a note. Made
  // by `addNotes` the first time the cell holds one: most cells never do, and objects
  // nobody sees would still cost every frame.
  std::function<void(GridElement&)> addNotes;
  std::array<GameObject*, 9> noteObjects{};
  const std::array<GameObject*, 9>& madeNoteObjects();
  const MainGrid* mainGrid = nullptr;

 private:
  bool acceptsTap() const override { return getIsClickable(); }
  void pressAction() override;

  MyPosTuple myPos{0, 0};
  ResorceManager* resourceManager = nullptr;
};

}  // namespace tapgrid::sudoku
