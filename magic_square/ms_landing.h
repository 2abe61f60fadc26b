// The landing screen: its controller, its buttons and the two-coloured title.
#pragma once

#include <string>

#include "framework/manager_lookup.h"
#include "platform/component.h"

namespace tapgrid::magic_square {

enum class MS_LandingBtn { play = 0, exit = 1, howToPlay = 2 };

// On the landing screen's manager object.
class MS_Landing : public Component {
 public:
  void ButtonCLicked(MS_LandingBtn btnType);
  void playBtn();
  void exitBtn();
};

class MS_Landing_Button : public ManagedTappable<MS_Landing> {
 public:
  explicit MS_Landing_Button(MS_LandingBtn type)
      : ManagedTappable(PressStyle{-0.07f, 0.1f, 0.1f}), btnType(type) {}

  MS_LandingBtn btnType;

 private:
  void pressAction() override;
};

// Writes "  MAGIC" in black over "SQUARE" in red on its own label when it starts.
class MS_Title : public Component {
 public:
  void start() override;
  static std::string createColorfulString(const std::string& text, const std::string& color);
};

}  // namespace tapgrid::magic_square
