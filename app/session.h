// The desktop's part of starting a run: where progress is kept, and what the command line
// asks to open.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "collection/session.h"

namespace tapgrid {

// The store the options name, else the one in the user's data folder. Without a known
// home folder progress lives in memory only, and `warnings` says so.
std::unique_ptr<SettingsStore> openSettingsStore(const Options& options, std::ostream& warnings);

// The games in progress, in a file of their own beside the settings file: "games-in-progress"
// beside a file named "settings" (the default), "<name>.games-in-progress" beside any other,
// so two settings files in one folder keep their games apart. In memory where the settings
// are.
std::filesystem::path savedGamesPathBeside(const std::filesystem::path& settingsFile);
std::unique_ptr<SettingsStore> openSavedGamesStore(const Options& options, std::ostream& warnings);

// Opens the scene the options ask for; "" or one line saying why it cannot be opened.
std::string openFirstScene(Session& session, const Options& options);

}  // namespace tapgrid
