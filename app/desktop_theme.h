// The theme a desktop run follows: the command line's, or the desktop's colour-scheme
// preference as GTK keeps it (read from the environment and files, never by running a
// program); light when neither says.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/command_line.h"
#include "platform/theme.h"

namespace tapgrid {

// GTK_THEME's value: "Adwaita:dark" and names ending in "-dark" are dark.
bool gtkThemeIsDark(std::string_view gtkTheme);
// A GTK settings.ini: dark when its [Settings] prefer dark or name a dark theme, light when
// they say otherwise, nothing when they say neither.
std::optional<Theme> gtkSettingsTheme(std::string_view iniText);

struct DesktopPreferenceSources {
  std::optional<std::string> gtkTheme;  // GTK_THEME
  std::filesystem::path configFolder;   // $XDG_CONFIG_HOME, else ~/.config; may be empty
};
Theme desktopPreference(const DesktopPreferenceSources& sources);
// From this process's environment.
DesktopPreferenceSources desktopPreferenceSources();

Theme systemThemeFor(ThemeChoice choice);

}  // namespace tapgrid
