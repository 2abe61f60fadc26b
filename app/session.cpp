// The settings file from the command line or the XDG data folder, and the first scene.
#include "app/session.h"

#include <cstdlib>

#include "app/desktop_theme.h"
#include "platform/file_settings_store.h"

namespace tapgrid {

namespace {

// Decides where settings and saved games live, and opens the first scene. Both stores use the same
// order: a file named in the options, else the default path from the environment, else memory
// only. Saved games go in a file beside the settings. A file store keeps a reference to the
// warnings stream, so that stream must outlive it.
std::unique_ptr<SettingsStore> fileStore(const std::filesystem::path& path,
                                         std::ostream& warnings) {
  return std::make_unique<FileSettingsStore>(
      path, [&warnings](const std::string& line) { warnings << "tapgrid: " << line << std::endl; });
}

}  // namespace

std::unique_ptr<SettingsStore> openSettingsStore(const Options& options, std::ostream& warnings) {
  if (options.settingsFile) return fileStore(*options.settingsFile, warnings);
  if (const auto path = defaultSettingsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
    return fileStore(*path, warnings);
  }
  warnings << "tapgrid: no home folder is known, so progress is not saved" << std::endl;
  return std::make_unique<MemorySettingsStore>();
}

std::filesystem::path savedGamesPathBeside(const std::filesystem::path& settingsFile) {
  const std::string name = settingsFile.filename().string();
  // "settings" becomes "games-in-progress", while "my.conf" becomes "my.conf.games-in-progress",
  // so differently named settings files in one folder do not share saved games.
  return settingsFile.parent_path() /
         (name == "settings" ? std::string("games-in-progress") : name + ".games-in-progress");
}

std::unique_ptr<SettingsStore> openSavedGamesStore(const Options& options, std::ostream& warnings) {
  if (options.settingsFile) return fileStore(savedGamesPathBeside(*options.settingsFile), warnings);
  if (const auto path = defaultSettingsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
    return fileStore(savedGamesPathBeside(*path), warnings);
  }
  // Silent, because openSettingsStore already warns under the same condition.
  return std::make_unique<MemorySettingsStore>();
}

std::string openFirstScene(Session& session, const Options& options) {
  // Set before the scene opens, so the scene starts in the right theme.
  session.engine().setSystemTheme(systemThemeFor(options.theme));
  std::string error = session.open({options.game, options.scene});
  // On the desktop the names are one option away.
  if (!error.empty() && !options.game && options.scene &&
      !session.engine().hasScene(*options.scene)) {
    error += " (see --list-scenes)";
  }
  return error;
}

}  // namespace tapgrid
