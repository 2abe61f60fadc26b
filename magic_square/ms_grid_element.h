// One magic-square cell: the number it shows, its position, and whether it takes taps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"

namespace tapgrid::magic_square {

class MS_MainGrid;
class MS_Manager;

inline constexpr PressStyle kCellPress{-0.07f, 0.1f, 0.1f};

// Shows the board's value for its position: the player's numbers in white, hints in black.
// It keeps no number of its own; its changes go to the board.
class MS_GridElement : public ManagedTappable<MS_Manager> {
 public:
  MS_GridElement() : ManagedTappable(kCellPress) {}

  // White while the cell takes taps, black once it holds a hint; the plain digits, or
  // nothing for an empty cell.
  void setMySymbol();
  void setMyValue(std::int32_t temp);
  void setMyValueForHint(std::int32_t temp);
  void resetElement(std::int32_t val);

  std::int32_t getMyValue() const;
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }
  void setGameManager(GameObject* temp) { gameManager = temp; }
  // Untouchable once the board holds a hint here.
  bool getIsTouchable() const;
  // The keypad's entry shown dimmed over the cell's number until it is confirmed; an empty
  // entry hides the preview.
  void showPreview(std::string_view typed);

  MS_MainGrid* mainGrid = nullptr;  // the board this cell shows
  GameObject* myChild = nullptr;    // carries the number's text label
  GameObject* preview = nullptr;    // the typed entry's label over a backdrop of its own
  // The cell's fill while it takes taps and once it holds a hint, so both white and black
  // numbers stand out; the fill is left alone when these are empty.
  std::string openMaterial;
  std::string hintMaterial;

 private:
  bool acceptsTap() const override { return getIsTouchable(); }
  void pressAction() override;

  MyPosTuple myPos{0, 0};
};

}  // namespace tapgrid::magic_square
