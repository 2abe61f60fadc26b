// The play screen's panels: the information panel, the message view for errors and the
// result view with its success and failure pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/info_panel.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::magic_square {

inline constexpr std::string_view kTotalMovesPrefix = "Total Moves : ";
inline constexpr std::string_view kTargetPrefix = "Target : ";

class MS_GameInfo : public Component {
 public:
  void updateGameLevel(std::int32_t temp) { writeInfoLabel(levelNumber, kLevelPrefix, temp); }
  void updateMoves(std::int32_t temp) { writeInfoLabel(totalMoves, kTotalMovesPrefix, temp); }
  void updateTargetSum(std::int32_t temp) { writeInfoLabel(targetSum, kTargetPrefix, temp); }
  void updateValue(GameObject* temp, std::string value) { setLabelText(temp, std::move(value)); }

  GameObject* totalMoves = nullptr;
  GameObject* levelNumber = nullptr;
  GameObject* targetSum = nullptr;
};

class MS_Error : public Component {
 public:
  void setErrorMessage(std::string error) { setLabelText(errorMessage, std::move(error)); }

  GameObject* errorMessage = nullptr;  // carries the message's text label
};

// Shows exactly one of its two pictures, as every game's message view does.
class MS_ResultView : public MessageView {};

}  // namespace tapgrid::magic_square
