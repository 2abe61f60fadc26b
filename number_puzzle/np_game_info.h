// The sliding puzzle's information panel, and its message view.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/info_panel.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::number_puzzle {

inline constexpr std::string_view kTotalMovesPrefix = "Total Moves : ";

class NP_GameInfo final : public Component {
 public:
  // "Level : " and the level index itself: the 3 x 3 board is level 0.
  void setLevel(std::int32_t levelTemp) { writeInfoLabel(level, kLevelPrefix, levelTemp); }
  void setMoves(std::int32_t moves) { writeInfoLabel(totalMoves, kTotalMovesPrefix, moves); }

  GameObject* level = nullptr;
  GameObject* totalMoves = nullptr;
};

// The shared message view: made active to show the success or the failure picture.
class NP_MessageView final : public MessageView {};

}  // namespace tapgrid::number_puzzle
