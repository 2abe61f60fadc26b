// Loading, setting aside and saving the settings text in the browser's storage.
#include "web/browser_settings_store.h"

#include <utility>

#include "platform/settings_format.h"

namespace tapgrid {

BrowserSettingsStore::BrowserSettingsStore(KeyTextStorage& storage,
                                           std::function<void(const std::string&)> warn)
    : storage_(storage), warn_(std::move(warn)) {
  load();
}

void BrowserSettingsStore::load() {
  const std::optional<std::string> text = storage_.read(kSettingsStorageKey);
  if (!text) return;  // first visit
  ParsedSettings parsed;
  if (text->size() > kMaxSettingsTextBytes) {
    parsed.error = "it is larger than 1 MiB";
  } else {
    parsed = parseSettingsText(*text);
  }
  if (parsed.values) {
    replaceAll(std::move(*parsed.values));
    return;
  }
  const std::string what = std::string("the stored settings do not parse (") + parsed.error + ")";
  if (!storage_.copy(kSettingsStorageKey, kCorruptSettingsStorageKey)) {
    // Never write over what could not be kept: it may still be mended by hand.
    writable_ = false;
    warn(what + "; could not keep them under " + kCorruptSettingsStorageKey +
         ", so progress is not saved");
    return;
  }
  storage_.remove(kSettingsStorageKey);
  warn(what + "; kept them under " + kCorruptSettingsStorageKey + " and started from defaults");
}

void BrowserSettingsStore::persist(const SettingMap& values) {
  if (!writable_) return;
  const FormattedSettings formatted = formatSettingsText(values);
  for (const std::string& key : formatted.skippedKeys) {
    if (skippedKeys_.insert(key).second) {
      warn("not saving setting " + quoteSettingText(key) +
           ": keys may only use letters, digits, '_', '.' and '-'");
    }
  }
  if (formatted.text.size() > kMaxSettingsTextBytes) {
    warnOnce("not saving the settings: they would exceed 1 MiB; the stored ones stay");
    return;
  }
  if (storage_.write(kSettingsStorageKey, formatted.text)) {
    writeFailing_ = false;
    return;
  }
  warnOnce("the browser refused to save the settings; changes are kept until the page closes");
}

void BrowserSettingsStore::warnOnce(const std::string& line) {
  if (writeFailing_) return;
  writeFailing_ = true;
  warn(line);
}

void BrowserSettingsStore::warn(const std::string& line) const {
  if (warn_) warn_(line);
}

}  // namespace tapgrid
