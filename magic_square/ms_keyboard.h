// The number keyboard: its keys, the OK key and the typed entry, which it reads from and
// writes to the board value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/press_animation.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace tapgrid::magic_square {

class MS_Manager;
class MS_Keyboard;

inline constexpr PressStyle kKeyPress{-0.01f, 0.1f, 0.1f};

class MS_KeyboardElement : public Tappable {
 public:
  MS_KeyboardElement() : Tappable(kKeyPress) {}

  // The key's number (-1 for the delete key); a number above 0 becomes the caption.
  void setMyValue(std::int32_t temp);
  std::int32_t getMyValue() const { return myVal; }
  void setParent(MS_Keyboard* obj) { parent = obj; }

  GameObject* myChild = nullptr;  // carries the caption's text label

 private:
  void pressAction() override;

  std::int32_t myVal = -1;
  MS_Keyboard* parent = nullptr;
};

class MS_GridElement_Ok : public Tappable {
 public:
  MS_GridElement_Ok() : Tappable(kKeyPress) {}

  MS_Keyboard* parent = nullptr;

 private:
  void pressAction() override;
};

class MS_Keyboard : public Component {
 public:
  // Numbers the keys of optionList 1, 2, … with the last one the delete key (-1), gives
  // the zero key 0, makes this keyboard every key's parent and empties the typed text.
  void start() override;
  void setManager(MS_Manager* temp) { manager = temp; }
  void setValOfKeyboard(std::int32_t val);
  // Hands the typed text to the controller, then empties it.
  void doneButtonTap();

  // The board's typed entry; empty while the keyboard has no controller.
  std::string typedText() const;

  std::vector<GameObject*> optionList;  // keys 1 to 9, then the delete key
  // Outside optionList, so the list's numbering stays: without it 10, 20, 30 and 40
  // could not be typed.
  GameObject* zeroKey = nullptr;
  GameObject* okKey = nullptr;
  GameObject* inputText = nullptr;  // carries the typed text's label

 private:
  void setTypedText(std::string text);

  MS_Manager* manager = nullptr;
};

}  // namespace tapgrid::magic_square
