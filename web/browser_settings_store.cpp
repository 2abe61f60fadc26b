// Loading, setting aside and saving the settings text in the browser's storage.
#include "web/browser_settings_store.h"

#include <utility>

#include "platform/settings_format.h"

namespace tapgrid {

// Reads the stored settings text while the store is being constructed, and writes the whole set of
// values back when persist is called. What load finds decides what persist may do: a text that
// neither parses nor can be copied aside turns saving off, so it stays where it is. Problems are
// reported through the warn callback, which may be empty.
BrowserSettingsStore::BrowserSettingsStore(KeyTextStorage& storage,
                                           std::function<void(const std::string&)> warn)
    : BrowserSettingsStore(storage, kSettingsStorageKey, kCorruptSettingsStorageKey,
                           std::move(warn)) {}

BrowserSettingsStore::BrowserSettingsStore(KeyTextStorage& storage, std::string key,
                                           std::string corruptKey,
                                           std::function<void(const std::string&)> warn)
    : storage_(storage),
      key_(std::move(key)),
      corruptKey_(std::move(corruptKey)),
      warn_(std::move(warn)) {
  // Comes last, once the members are set: load may already call warn_, so the callback must be
  // usable during construction.
  load();
}

void BrowserSettingsStore::load() {
  const std::optional<std::string> text = storage_.read(key_);
  if (!text) return;  // first visit
  ParsedSettings parsed;
  // Checked before parsing. persist keeps to the same limit, so a text written there is not turned
  // down for its size on the next load.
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
  if (!storage_.copy(key_, corruptKey_)) {
    // Never write over what could not be kept: it may still be mended by hand.
    writable_ = false;
    warn(what + "; could not keep them under " + corruptKey_ + ", so progress is not saved");
    return;
  }
  // Only after the copy succeeded, so the text is under at least one of the two keys throughout.
  storage_.remove(key_);
  warn(what + "; kept them under " + corruptKey_ + " and started from defaults");
}

void BrowserSettingsStore::persist(const SettingMap& values) {
  if (!writable_) return;
  const FormattedSettings formatted = formatSettingsText(values);
  for (const std::string& key : formatted.skippedKeys) {
    // insert tells whether the key is new to the set, so a bad key is named at the first save that
    // skips it and not again at later ones.
    if (skippedKeys_.insert(key).second) {
      warn("not saving setting " + quoteSettingText(key) +
           ": keys may only use letters, digits, '_', '.' and '-'");
    }
  }
  if (formatted.text.size() > kMaxSettingsTextBytes) {
    warnOnce("not saving the settings: they would exceed 1 MiB; the stored ones stay");
    return;
  }
  if (storage_.write(key_, formatted.text)) {
    writeFailing_ = false;
    return;
  }
  warnOnce("the browser refused to save the settings; changes are kept until the page closes");
}

// Shared by the size limit and the refused write: once either has warned, both stay quiet until a
// write succeeds and clears the flag.
void BrowserSettingsStore::warnOnce(const std::string& line) {
  if (writeFailing_) return;
  writeFailing_ = true;
  warn(line);
}

void BrowserSettingsStore::warn(const std::string& line) const {
  if (warn_) warn_(line);
}

}  // namespace tapgrid
