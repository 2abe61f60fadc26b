// The browser's settings store: the shared settings text under one storage key, merged onto
// what is stored on every change; a stored text that does not parse is kept under a second
// key. Another tab's changes are taken as they come.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/settings_store.h"

namespace tapgrid {

// What reading a key gave.
struct StoredText {
  std::optional<std::string> text;  // nullopt when the key holds nothing
  bool failed = false;              // reading threw: what is stored is unknown
};

// Text by key that outlives the page: the browser's localStorage.
class KeyTextStorage {
 public:
  KeyTextStorage() = default;
  KeyTextStorage(const KeyTextStorage&) = delete;
  KeyTextStorage& operator=(const KeyTextStorage&) = delete;
  virtual ~KeyTextStorage() = default;

  virtual StoredText read(const std::string& key) = 0;
  // False when the storage refused (full, or switched off by the user).
  virtual bool write(const std::string& key, const std::string& text) = 0;
  virtual void remove(const std::string& key) = 0;
  // Copies the stored text exactly as it is; false when `from` is empty or `to` was refused.
  virtual bool copy(const std::string& from, const std::string& to) = 0;
};

inline constexpr const char* kSettingsStorageKey = "tapgrid.settings";
inline constexpr const char* kCorruptSettingsStorageKey = "tapgrid.settings.corrupt";
// The games in progress: the same text format in a store of its own (set aside under
// its key + ".corrupt", as the settings are).
inline constexpr const char* kSavedGamesStorageKey = "tapgrid.games-in-progress";

// How much of a stored text that does not parse is kept when all of it does not fit.
inline constexpr std::size_t kKeptCorruptBytes = std::size_t{64} << 10;

class BrowserSettingsStore final : public SettingsStore {
 public:
  // Loads the text stored under `key`. One that does not parse is moved to `key` +
  // ".corrupt" (its first kKeptCorruptBytes when the whole does not fit), one line goes to
  // `warn`, and play starts from defaults. When reading fails, play starts from defaults
  // and nothing is written until a read succeeds.
  BrowserSettingsStore(KeyTextStorage& storage, std::string key,
                       std::function<void(const std::string&)> warn);
  BrowserSettingsStore(KeyTextStorage& storage, std::function<void(const std::string&)> warn)
      : BrowserSettingsStore(storage, kSettingsStorageKey, std::move(warn)) {}

  const std::string& key() const { return key_; }

  // Another tab changed `changedKey` ("" when it cleared the whole storage): takes the
  // stored values, keeping this tab's changes that are not saved yet.
  void storageChanged(const std::string& changedKey);

 private:
  struct Stored;

  void persist(const SettingMap& values) override;
  Stored readStored() const;
  // This tab's values taken onto the stored ones.
  SettingMap combined(const SettingMap& stored, const SettingMap& values) const;
  void setAside(const Stored& stored);
  void readFailed();
  void warnSkippedKeys(const std::set<std::string>& keys);
  void warnOnce(const std::string& line);
  void warn(const std::string& line) const;

  KeyTextStorage& storage_;
  std::string key_;
  std::string corruptKey_;
  std::function<void(const std::string&)> warn_;
  // The last read failed: what is stored is unknown, so nothing may be written over it.
  bool readFailing_ = false;
  // Quiet after the first failed write until a write succeeds again.
  bool writeFailing_ = false;
  std::set<std::string> skippedKeys_;
  // The values stored when they were last read or written: what differs from them is this
  // tab's own change, and every other key is left as storage has it then.
  SettingMap saved_;
};

}  // namespace tapgrid
