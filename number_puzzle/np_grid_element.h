// One cell of the sliding puzzle: the value it shows, its position, and its tap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/manager_lookup.h"
#include "framework/my_pos_tuple.h"
#include "platform/routine.h"
#include "platform/vec3.h"

namespace tapgrid::number_puzzle {

class NP_Manager;

inline constexpr PressStyle kTilePress{-0.07f, 0.07f, 0.07f};

// The materials a cell takes from its value: a tile, or the hole.
struct NP_CellLooks {
  std::string tile;
  std::string hole;
};

// Every tap animates, the hole's and a stuck tile's too; the controller decides whether
// anything moves, from the board as it is when the press ends.
class NP_GridElement final : public ManagedTappable<NP_Manager> {
 public:
  explicit NP_GridElement(NP_CellLooks looks = {})
      : ManagedTappable(kTilePress), looks_(std::move(looks)) {}

  void setMyValue(std::int32_t temp);
  void resetElement(std::int32_t temp) { setMyValue(temp); }
  // White digits for a tile, no text for the hole; the cell's material follows the value.
  void setMySymbol();

  std::int32_t getMyValue() const { return myVal; }
  const MyPosTuple& getMyPos() const { return myPos; }
  void setMyPos(const MyPosTuple& temp) { myPos = temp; }
  void setGameManager(GameObject* temp) { gameManager = temp; }

  GameObject* myChild = nullptr;  // the label with the number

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

  std::int32_t myVal = -1;
  MyPosTuple myPos{0, 0};
  NP_CellLooks looks_;
};

// "Cell_<row>_<col>" for the cell and "Cell_<row>_<col>_Number" for its label, so one dump
// of the scene reads the board.
void nameCell(NP_GridElement& cell, const MyPosTuple& pos);

}  // namespace tapgrid::number_puzzle
