// The desktop settings store: a small text file in the user's data folder, replaced
// crash-safely on every change.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/atomic_file.h"
#include "platform/settings_store.h"

namespace tapgrid {

// $XDG_DATA_HOME/tapgrid/settings, or ~/.local/share/tapgrid/settings when that variable is
// unset, empty or not absolute; nullopt when no usable home is known.
std::optional<std::filesystem::path> defaultSettingsPath(const char* xdgDataHome, const char* home);

// Why what stands at `path` can never be a settings file ("is a folder", "is a link to a
// device"…), or "" when it is a regular file, a link to one, or nothing yet.
std::string settingsPathProblem(const std::filesystem::path& path);

class FileSettingsStore final : public SettingsStore {
 public:
  // Loads the file when it exists; a file that does not parse is moved aside, one line goes
  // to `warn`, defaults are used. Anything at the path that is not a regular file (a folder,
  // a pipe, a device) is left alone: one line, defaults, and nothing is written. Every
  // change is written at once, crash-safely, on top of what the file holds then, so two
  // programs writing at once keep each other's changes.
  FileSettingsStore(std::filesystem::path path, std::function<void(const std::string&)> warn);

  const std::filesystem::path& path() const { return path_; }

 private:
  void persist(const SettingMap& values) override;
  void load();
  void loadFile();
  // For a file that exists but cannot be read: it may hold saved values.
  void keepUntouched(const std::string& reason);
  // For what is not a regular file: not ours to move or replace.
  void refuse(const std::string& problem);
  void setAsideCorrupt(const std::string& reason);
  void warnOnce(const std::string& line);
  void warn(const std::string& line) const;
  void warnSkippedKeys(const SettingMap& values);
  // A link to a settings file elsewhere is written through, so the link stays.
  void followLinkToFile();
  SettingMap mergedWithFile(const SettingMap& values,
                            const std::optional<std::string>& current) const;
  // The file itself: the one a link at the path names.
  const std::filesystem::path& filePath() const { return file_.path(); }

  std::filesystem::path path_;
  AtomicFile file_;
  std::function<void(const std::string&)> warn_;
  // A file that exists but cannot be read is never overwritten: it may hold saved values.
  bool writable_ = true;
  // Quiet after the first failed write until a write succeeds again.
  bool writeFailing_ = false;
  std::set<std::string> skippedKeys_;
  // The values in memory when the file was last read or written: what differs from them
  // is this process's own change, and every other key is left as the file has it then.
  SettingMap saved_;
};

}  // namespace tapgrid
