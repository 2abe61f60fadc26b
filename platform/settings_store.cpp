// Typed reads and writes shared by every settings store.
#include "platform/settings_store.h"

namespace tapgrid {

// Works on one map whose values are either an integer or a text. Reads only look up, while both
// setters go through store, which changes the map and then hands it to persist.
int SettingsStore::getInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::getText(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

void SettingsStore::setInt(const std::string& key, int value) {
  store(key, value);
}

void SettingsStore::setText(const std::string& key, const std::string& value) {
  store(key, value);
}

void SettingsStore::store(const std::string& key, SettingValue value) {
  auto found = values_.find(key);
  // Variants compare kind as well as content, so replacing the number 1 with the text "1" still
  // counts as a change.
  if (found != values_.end() && found->second == value) return;  // nothing new to write
  values_[key] = std::move(value);
  persist(values_);
}

}  // namespace tapgrid
