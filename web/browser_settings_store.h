// The browser's settings store: the shared settings text under one storage key, written on
// every change; a stored text that does not parse is kept under a second key.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/settings_store.h"

namespace tapgrid {

// Text by key that outlives the page: the browser's localStorage.
class KeyTextStorage {
 public:
  KeyTextStorage() = default;
  KeyTextStorage(const KeyTextStorage&) = delete;
  KeyTextStorage& operator=(const KeyTextStorage&) = delete;
  virtual ~KeyTextStorage() = default;

  // Nullopt when the key holds nothing, or the storage cannot be read at all.
  virtual std::optional<std::string> read(const std::string& key) = 0;
  // False when the storage refused (full, or switched off by the user).
  virtual bool write(const std::string& key, const std::string& text) = 0;
  virtual void remove(const std::string& key) = 0;
  // Copies the stored text exactly as it is; false when `from` is empty or `to` was refused.
  virtual bool copy(const std::string& from, const std::string& to) = 0;
};

inline constexpr const char* kSettingsStorageKey = "tapgrid.settings";
inline constexpr const char* kCorruptSettingsStorageKey = "tapgrid.settings.corrupt";
// The games in progress: the same text format in a store of its own.
inline constexpr const char* kSavedGamesStorageKey = "tapgrid.games-in-progress";
inline constexpr const char* kCorruptSavedGamesStorageKey = "tapgrid.games-in-progress.corrupt";

class BrowserSettingsStore final : public SettingsStore {
 public:
  // Loads the stored text. One that does not parse is moved to the second key, one line goes
  // to `warn`, and play starts from defaults; if it cannot be moved, it is never written over.
  BrowserSettingsStore(KeyTextStorage& storage, std::function<void(const std::string&)> warn);
  // The same under other keys (the games in progress).
  BrowserSettingsStore(KeyTextStorage& storage, std::string key, std::string corruptKey,
                       std::function<void(const std::string&)> warn);

 private:
  void persist(const SettingMap& values) override;
  void load();
  void warnOnce(const std::string& line);
  void warn(const std::string& line) const;

  KeyTextStorage& storage_;
  std::string key_;
  std::string corruptKey_;
  std::function<void(const std::string&)> warn_;
  bool writable_ = true;
  // Quiet after the first failed write until a write succeeds again.
  bool writeFailing_ = false;
  std::set<std::string> skippedKeys_;
};

}  // namespace tapgrid
