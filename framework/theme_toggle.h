// The theme button: its caption names the theme a tap turns to, and the choice is kept in
// the settings under a key of its own, over whatever the system asks for.
#pragma once

#include "framework/press_animation.h"
#include "framework/scene_kit.h"

namespace tapgrid {

inline constexpr const char* kThemeButtonName = "Button_Theme";

class ThemeToggle final : public Tappable {
 public:
  ThemeToggle() : Tappable({-0.07f, 0.1f, 0.1f}) {}

  void start() override { showCaption(); }
  void onThemeChanged() override { showCaption(); }
  // "Use dark theme" while the light one shows, "Use light theme" while the dark one does.
  static const char* captionFor(Theme inUse);

 private:
  void pressAction() override;
  void showCaption();
};

// The button in the screen's top right corner.
GameObject& addThemeToggle(Scene& scene, const ButtonLook& look);

}  // namespace tapgrid
