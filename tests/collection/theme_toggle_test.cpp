// The collection's theme button: what its caption says, what a tap keeps, and how the
// stored choice and the system's preference meet.
#include "framework/theme_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "collection/collection.h"
#include "framework/focus.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

class ThemeToggleTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }

  void openCollection(Theme system) {
    engine.setSystemTheme(system);
    ASSERT_TRUE(engine.start(kCollectionScene));
  }
  std::string caption() { return object(kThemeButtonName).getComponent<TextLabel>()->text(); }
  void tapToggle() {
    ASSERT_TRUE(tapOn(object(kThemeButtonName)));
    engine.advance(1.0);
  }
};

// The caption names what a tap does; each tap turns the theme over and keeps it under
// its own key, whatever the system says.
TEST_F(ThemeToggleTest, ATapTurnsTheThemeOverAndKeepsIt) {
  for (const Theme system : {Theme::light, Theme::dark}) {
    SCOPED_TRACE(themeName(system));
    settings.setText(kThemeSettingKey, "");
    openCollection(system);
    EXPECT_EQ(engine.theme(), system);
    EXPECT_EQ(caption(), ThemeToggle::captionFor(system));
    tapToggle();
    EXPECT_EQ(engine.theme(), otherTheme(system));
    EXPECT_EQ(settings.getText(kThemeSettingKey, ""), themeName(otherTheme(system)));
    EXPECT_EQ(caption(), ThemeToggle::captionFor(otherTheme(system)));
    tapToggle();
    EXPECT_EQ(engine.theme(), system);
    EXPECT_EQ(settings.getText(kThemeSettingKey, ""), themeName(system));
    EXPECT_EQ(settings.entries().size(), 1u) << "no other key is written";
  }
  EXPECT_EQ(std::string(ThemeToggle::captionFor(Theme::light)), "Use dark theme");
  EXPECT_EQ(std::string(ThemeToggle::captionFor(Theme::dark)), "Use light theme");
}

// A choice outlives the scene and the run; the system's changes then pass it by. Without
// one, a change of the system's theme shows at once, caption included.
TEST_F(ThemeToggleTest, AStoredChoiceWinsOverTheSystemAndAnOddOneDoesNot) {
  openCollection(Theme::light);
  tapToggle();
  engine.setSystemTheme(Theme::dark);
  engine.setSystemTheme(Theme::light);
  EXPECT_EQ(engine.theme(), Theme::dark);
  ASSERT_TRUE(engine.start(kCollectionScene));
  EXPECT_EQ(caption(), "Use light theme");

  settings.setText(kThemeSettingKey, "midnight");
  openCollection(Theme::light);
  EXPECT_EQ(caption(), "Use dark theme");
  const std::uint64_t before = engine.revision();
  engine.setSystemTheme(Theme::dark);
  EXPECT_GT(engine.revision(), before) << "the screen is painted again";
  EXPECT_EQ(engine.theme(), Theme::dark);
  EXPECT_EQ(caption(), "Use light theme");
  tapToggle();
  EXPECT_EQ(settings.getText(kThemeSettingKey, ""), "light") << "the odd value is replaced";
  // Another tab stores the other choice: told, the caption follows.
  settings.setText(kThemeSettingKey, "dark");
  engine.themeMayHaveChanged();
  EXPECT_EQ(caption(), "Use light theme");
}

// The keyboard reaches it like every other button of the screen (reading order puts it
// first: it stands highest), and Enter presses it.
TEST_F(ThemeToggleTest, TheKeyboardReachesAndPressesIt) {
  openCollection(Theme::light);
  const auto* focus = object("Focus").getComponent<MenuFocus>();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(engine.keyPress("Tab"));
  std::string focused = focus->focusedButton() ? focus->focusedButton()->name() : "";
  for (int step = 0; step < 8 && focused != kThemeButtonName; ++step) {
    ASSERT_TRUE(engine.keyPress("Tab"));
    focused = focus->focusedButton() ? focus->focusedButton()->name() : "";
  }
  ASSERT_EQ(focused, kThemeButtonName);
  ASSERT_TRUE(engine.keyPress("Enter"));
  engine.advance(1.0);
  EXPECT_EQ(engine.theme(), Theme::dark);
}

}  // namespace
}  // namespace tapgrid
