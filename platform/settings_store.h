// The persistent key-value store of integers and texts, and its in-memory form.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace tapgrid {

using SettingValue = std::variant<int, std::string>;
using SettingMap = std::map<std::string, SettingValue>;

// Reads fall back on the caller's default when a key is absent or holds the other kind.
class SettingsStore {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  virtual ~SettingsStore() = default;

  int getInt(const std::string& key, int defaultValue) const;
  std::string getText(const std::string& key, const std::string& defaultValue) const;
  void setInt(const std::string& key, int value);
  void setText(const std::string& key, const std::string& value);
  const SettingMap& entries() const { return values_; }

 protected:
  // Called after every change; a persistent store writes the whole map here.
  virtual void persist(const SettingMap& values) = 0;
  void replaceAll(SettingMap values) { values_ = std::move(values); }

 private:
  void store(const std::string& key, SettingValue value);
  SettingMap values_;
};

class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  explicit MemorySettingsStore(SettingMap values) { replaceAll(std::move(values)); }

 private:
  void persist(const SettingMap&) override {}
};

}  // namespace tapgrid
