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

class FileSettingsStore final : public SettingsStore {
 public:
  // Loads the file when it exists; a file that does not parse is moved aside, one line goes
  // to `warn`, defaults are used. Every change is written at once, crash-safely.
  FileSettingsStore(std::filesystem::path path, std::function<void(const std::string&)> warn);

  const std::filesystem::path& path() const { return path_; }

 private:
  void persist(const SettingMap& values) override;
  void load();
  void loadFile();
  // For a file that exists but cannot be read: it may hold saved values.
  void keepUntouched(const std::string& reason);
  void setAsideCorrupt(const std::string& reason);
  void warnOnce(const std::string& line);
  void warn(const std::string& line) const;

  std::filesystem::path path_;
  AtomicFile file_;
  std::function<void(const std::string&)> warn_;
  // A file that exists but cannot be read is never overwritten: it may hold saved values.
  bool writable_ = true;
  // Quiet after the first failed write until a write succeeds again.
  bool writeFailing_ = false;
  std::set<std::string> skippedKeys_;
};

}  // namespace tapgrid
