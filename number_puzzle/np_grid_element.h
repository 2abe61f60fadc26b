// One cell of the sliding puzzle: it shows the board's value for its position, and taps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "platform/routine.h"
#include "platform/vec3.h"

namespace tapgrid::number_puzzle {

class NP_MainGrid;
class NP_Manager;

inline constexpr PressStyle kTilePress{-0.07f, 0.07f, 0.07f};

// The materials a cell takes from its value: a tile, or the hole.
struct NP_CellLooks {
  std::string tile;
  std::string hole;
};

// Every tap animates, the hole's and a stuck tile's too; the controller decides whether
// anything moves, from the board as it is when the press ends. The cell keeps no value of
// its own: the board's value is read through `mainGrid`, so the two can never differ.
class NP_GridElement final : public ManagedTappable<NP_Manager> {
 public:
  explicit NP_GridElement(NP_CellLooks looks = {})
      : ManagedTappable(kTilePress), looks_(std::move(looks)) {}

  // Shows `temp`: white digits for a tile, no text for the hole, the material following
  // the value. The board calls it with its own value; a cell without a board (the
  // number-fill scaffold's) only ever shows the hole.
  void setMyValue(std::int32_t temp);
  void resetElement(std::int32_t temp) { setMyValue(temp); }
  // Shows the value the cell stands for.
  void setMySymbol() { setMyValue(getMyValue()); }

  // The board's value at this cell; the hole without a board.
  std::int32_t getMyValue() const;
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }
  void setGameManager(GameObject* temp) { gameManager = temp; }

  GameObject* myChild = nullptr;          // the label with the number
  const NP_MainGrid* mainGrid = nullptr;  // the board this cell shows, if any

  // The number just moved here glides in from where it stood, in about 0.1 s; a tile that
  // cannot move shakes its number briefly. Neither runs under reduced motion.
  void slideNumberFrom(const Vec3& worldFrom);
  void nudge();

 private:
  void pressAction() override;
  Routine slide(Vec3 offset);
  Routine shake();
  // Where the number rests on the cell, taken before its first movement.
  Vec3 numberRest();
  std::optional<Vec3> numberRest_;

  MyPosTuple myPos{0, 0};
  NP_CellLooks looks_;
};

// "Cell_<row>_<col>" for the cell and "Cell_<row>_<col>_Number" for its label, so one dump
// of the scene reads the board.
void nameCell(NP_GridElement& cell, const MyPosTuple& pos);

}  // namespace tapgrid::number_puzzle
