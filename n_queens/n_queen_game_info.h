// The N-queens information panel and message view.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/info_panel.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::n_queens {

inline constexpr std::string_view kMaxQueensPrefix = "Max Queens : ";
inline constexpr std::string_view kPlacedQueensPrefix = "Total Placed : ";

class N_Queen_Game_Info : public Component {
 public:
  void updateGameLevel(std::int32_t temp) { writeInfoLabel(levelNumber, kLevelPrefix, temp); }
  void updateMoves(std::int32_t temp) { writeInfoLabel(totalMoves, kMovesPrefix, temp); }
  void updateMaxQueens(std::int32_t temp) { writeInfoLabel(maxQueens, kMaxQueensPrefix, temp); }
  void updatePlacedQueens(std::int32_t temp) {
    writeInfoLabel(plcaedQueens, kPlacedQueensPrefix, temp);
  }
  void updateValue(GameObject* temp, std::string value) { setLabelText(temp, std::move(value)); }

  GameObject* maxQueens = nullptr;
  GameObject* plcaedQueens = nullptr;
  GameObject* totalMoves = nullptr;
  GameObject* levelNumber = nullptr;
};

// The shared message view: made active, it shows the success or the failure picture.
class N_Queen_MessageView : public MessageView {};

}  // namespace tapgrid::n_queens
