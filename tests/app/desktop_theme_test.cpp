// The desktop's colour-scheme preference, read from GTK_THEME and GTK's settings files.
#include "app/desktop_theme.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tapgrid {
namespace {

// Checks how the light or dark theme is chosen, from the parsing of single strings up to the
// search through files. The first two tests hand text straight to gtkThemeIsDark and
// gtkSettingsTheme. The fixture then lays settings.ini files in a scratch folder and lets
// desktopPreference combine them with a GTK_THEME value. Files written in a fixture test stay for
// its later steps, so its expectations hold only in the order given.
TEST(DesktopThemeTest, GtkThemeNamesADarkVariant) {
  for (const char* dark : {"Adwaita:dark", "Adwaita-dark", "Yaru-Dark", " Arc-dark "}) {
    EXPECT_TRUE(gtkThemeIsDark(dark)) << dark;
  }
  // The variant must end the name after a ':' or '-': "darkness" and "dark-Adwaita" hold the word
  // elsewhere and stay light.
  for (const char* light : {"Adwaita", "", "darkness", "Adwaita:light", "dark-Adwaita"}) {
    EXPECT_FALSE(gtkThemeIsDark(light)) << light;
  }
}

TEST(DesktopThemeTest, SettingsIniSaysDarkLightOrNothing) {
  struct Case {
    const char* label;
    std::string ini;
    std::optional<Theme> expected;
  };
  // std::nullopt is kept apart from Theme::light, because a file without an opinion passes the
  // question on while a light answer settles it. The "not an ini" text needs its explicit length
  // of 5: it starts with a NUL, where a plain C string would end.
  const std::vector<Case> cases{
      {"prefers dark", "[Settings]\ngtk-application-prefer-dark-theme=1\n", Theme::dark},
      {"prefers dark, spaced, true", "[Settings]\r\n gtk-application-prefer-dark-theme = true\r\n",
       Theme::dark},
      {"a dark theme's name", "[Settings]\ngtk-theme-name=Adwaita-dark\n", Theme::dark},
      {"prefers light", "[Settings]\ngtk-application-prefer-dark-theme=0\n", Theme::light},
      {"the wish over the name",
       "[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=1\n", Theme::dark},
      {"another section", "[Other]\ngtk-application-prefer-dark-theme=1\n", std::nullopt},
      {"a comment", "[Settings]\n# gtk-application-prefer-dark-theme=1\n", std::nullopt},
      {"nothing about it", "[Settings]\ngtk-font-name=Sans 10\n", std::nullopt},
      {"not an ini at all", std::string("\0\xff=\n[", 5), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(gtkSettingsTheme(c.ini), c.expected);
  }
}

class DesktopPreferenceTest : public ::testing::Test {
 protected:
  DesktopPreferenceTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("tapgrid-desktop-theme-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clearing first keeps files left by an aborted run from answering for this one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~DesktopPreferenceTest() override { std::filesystem::remove_all(folder_); }

  // A second call for the same version replaces the file's text. The temporary stream closes at
  // the end of the statement, so the text is on disk before the next read().
  void writeIni(const char* version, const std::string& text) {
    std::filesystem::create_directories(folder_ / version);
    std::ofstream(folder_ / version / "settings.ini") << text;
  }
  Theme read(std::optional<std::string> gtkTheme = std::nullopt) const {
    return desktopPreference({std::move(gtkTheme), folder_});
  }

  std::filesystem::path folder_;
};

TEST_F(DesktopPreferenceTest, GtkThemeFirstThenGtk4ThenGtk3ElseLight) {
  EXPECT_EQ(read(), Theme::light) << "no settings at all";
  writeIni("gtk-3.0", "[Settings]\ngtk-application-prefer-dark-theme=1\n");
  EXPECT_EQ(read(), Theme::dark);
  EXPECT_EQ(read("Adwaita"), Theme::light) << "GTK_THEME overrides the files";
  writeIni("gtk-4.0", "[Settings]\ngtk-application-prefer-dark-theme=false\n");
  EXPECT_EQ(read(), Theme::light) << "GTK 4's file is read first";
  writeIni("gtk-4.0", "[Settings]\ngtk-font-name=Sans 10\n");
  EXPECT_EQ(read(), Theme::dark) << "a file that says nothing leaves it to the next";
  EXPECT_EQ(read("Adwaita:dark"), Theme::dark);
  EXPECT_EQ(desktopPreference({std::nullopt, {}}), Theme::light) << "no config folder";
}

// A folder, or a file far too big to be settings, where settings.ini should be: not read,
// and the run goes on in the light theme.
TEST_F(DesktopPreferenceTest, WhatIsNoSettingsFileIsPassedBy) {
  std::filesystem::create_directories(folder_ / "gtk-4.0" / "settings.ini");
  // The first lines alone would give dark, and the padding is one long comment line, so a light
  // result shows that the file was refused for its size.
  writeIni("gtk-3.0",
           "[Settings]\ngtk-application-prefer-dark-theme=1\n" + std::string(100 * 1024, '#'));
  EXPECT_EQ(read(), Theme::light);
}

TEST(DesktopThemeTest, TheCommandLineStandsForTheSystem) {
  EXPECT_EQ(systemThemeFor(ThemeChoice::light), Theme::light);
  EXPECT_EQ(systemThemeFor(ThemeChoice::dark), Theme::dark);
}

}  // namespace
}  // namespace tapgrid
