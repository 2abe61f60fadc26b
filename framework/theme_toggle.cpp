// The theme button.
#include "framework/theme_toggle.h"

#include "platform/game_context.h"
#include "platform/settings_store.h"

namespace tapgrid {

const char* ThemeToggle::captionFor(Theme inUse) {
  return inUse == Theme::dark ? "Use light theme" : "Use dark theme";
}

void ThemeToggle::pressAction() {
  context().settings().setText(kThemeSettingKey, themeName(otherTheme(context().theme())));
  showCaption();
}

void ThemeToggle::showCaption() {
  if (auto* label = gameObject().getComponent<TextLabel>()) {
    label->setText(captionFor(context().theme()));
  }
  // The whole screen changes colour, not only this caption.
  markChanged();
}

GameObject& addThemeToggle(Scene& scene, const ButtonLook& look) {
  // 1.25 high: 48 CSS pixels on a phone held sideways.
  return addButton<ThemeToggle>(scene, kThemeButtonName, "", {7.25f, 4.1f, 2.9f, 1.25f}, look)
      .gameObject();
}

}  // namespace tapgrid
