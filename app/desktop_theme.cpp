// Reading the desktop's colour-scheme preference.
#include "app/desktop_theme.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace tapgrid {

namespace {

// A settings.ini is a few lines; a bigger file is not one, and is not read.
constexpr std::size_t kMaxIniBytes = 64 * 1024;

// Works out whether to use the light or the dark theme. systemThemeFor returns a fixed choice
// directly; otherwise desktopPreferenceSources gathers the inputs and desktopPreference judges
// them, first GTK_THEME, then the GTK settings files. Because the inputs travel in a struct, the
// judging part does not read the environment itself. A missing source or a file that gives no
// answer passes the question on, and light is the last resort.
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The carriage return is included for files with Windows line ends. Blank text must return early,
// since substr throws when given npos as its start.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Only regular files are opened, which keeps out pipes and devices that could block the read. A
// failed size query or a short read gives nothing as well.
std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxIniBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return std::nullopt;
  return text;
}

// A variable set to empty text counts as unset.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

bool gtkThemeIsDark(std::string_view gtkTheme) {
  const std::string name = lowered(trimmed(gtkTheme));
  return endsWith(name, ":dark") || endsWith(name, "-dark");
}

std::optional<Theme> gtkSettingsTheme(std::string_view iniText) {
  std::optional<Theme> found;
  bool inSettings = false;
  while (!iniText.empty()) {
    const std::size_t end = std::min(iniText.find('\n'), iniText.size());
    const std::string_view line = trimmed(iniText.substr(0, end));
    // The last line may lack a line break; end + 1 would then pass the end, so it is clamped and
    // the loop finishes with an empty view.
    iniText.remove_prefix(std::min(end + 1, iniText.size()));
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      inSettings = line == "[Settings]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSettings || equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string value = lowered(trimmed(line.substr(equals + 1)));
    if (key == "gtk-application-prefer-dark-theme") {
      // The explicit wish wins over what the theme's name suggests.
      if (value == "1" || value == "true") return Theme::dark;
      // Light is provisional: value_or keeps a dark found earlier from the theme's name, and a
      // dark name further down still overrides it. So 0 together with Adwaita-dark gives dark in
      // either order.
      if (value == "0" || value == "false") found = found.value_or(Theme::light);
    } else if (key == "gtk-theme-name") {
      if (gtkThemeIsDark(value)) found = Theme::dark;
    }
  }
  return found;
}

Theme desktopPreference(const DesktopPreferenceSources& sources) {
  // When set, GTK_THEME settles the matter alone: Adwaita gives light and no file is read.
  if (sources.gtkTheme) return gtkThemeIsDark(*sources.gtkTheme) ? Theme::dark : Theme::light;
  if (sources.configFolder.empty()) return Theme::light;
  for (const char* version : {"gtk-4.0", "gtk-3.0"}) {
    if (const auto text = readSmallFile(sources.configFolder / version / "settings.ini")) {
      // A gtk-4.0 file that says light ends the search; gtk-3.0 is asked only when gtk-4.0 gives
      // no answer.
      if (const auto theme = gtkSettingsTheme(*text)) return *theme;
    }
  }
  return Theme::light;
}

DesktopPreferenceSources desktopPreferenceSources() {
  DesktopPreferenceSources sources;
  sources.gtkTheme = environment("GTK_THEME");
  // As the XDG rules say: a relative XDG_CONFIG_HOME is ignored.
  if (const auto config = environment("XDG_CONFIG_HOME");
      config && std::filesystem::path(*config).is_absolute()) {
    sources.configFolder = *config;
  } else if (const auto home = environment("HOME")) {
    sources.configFolder = std::filesystem::path(*home) / ".config";
  }
  return sources;
}

Theme systemThemeFor(ThemeChoice choice) {
  switch (choice) {
    case ThemeChoice::light:
      return Theme::light;
    case ThemeChoice::dark:
      return Theme::dark;
    case ThemeChoice::system:
      break;
  }
  return desktopPreference(desktopPreferenceSources());
}

}  // namespace tapgrid
