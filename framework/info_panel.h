// Information-panel labels ("Level : 3") and the success/failure message view.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid {

inline constexpr std::string_view kLevelPrefix = "Level : ";
inline constexpr std::string_view kMovesPrefix = "Moves : ";

// Sets the label on `labelObject` to the text; nothing happens without a label.
void setLabelText(GameObject* labelObject, std::string text);
// Sets the label to a fixed prefix followed by a plain decimal number.
void writeInfoLabel(GameObject* labelObject, std::string_view prefix, int value);

// A panel made active to show exactly one of its two pictures.
class MessageView : public Component {
 public:
  void setSuccessImage() { show(successImage); }
  void setFailureImage() { show(failureImage); }
  void resetAll();

  GameObject* successImage = nullptr;
  GameObject* failureImage = nullptr;

 private:
  void show(GameObject* image);
};

}  // namespace tapgrid
