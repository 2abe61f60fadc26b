// Loading, merging, setting aside and saving the settings text in the browser's storage.
#include "web/browser_settings_store.h"

#include <utility>

#include "platform/settings_format.h"
#include "platform/settings_merge.h"

namespace tapgrid {

namespace {

// The first `limit` bytes or fewer, never ending inside a UTF-8 sequence.
std::string utf8Head(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  const auto continues = [&](std::size_t at) {
    return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80;
  };
  for (int step = 0; step < 3 && end > 0 && continues(end); ++step) --end;
  return text.substr(0, end);
}

}  // namespace

struct BrowserSettingsStore::Stored {
  enum class Kind { failed, absent, corrupt, values };
  Kind kind = Kind::absent;
  SettingMap values;
  std::string text;   // when corrupt
  std::string error;  // when corrupt: why it does not parse
};

BrowserSettingsStore::BrowserSettingsStore(KeyTextStorage& storage, std::string key,
                                           std::function<void(const std::string&)> warn)
    : storage_(storage),
      key_(std::move(key)),
      corruptKey_(key_ + ".corrupt"),
      warn_(std::move(warn)) {
  Stored stored = readStored();
  switch (stored.kind) {
    case Stored::Kind::failed:
      readFailed();
      break;
    case Stored::Kind::absent:  // first visit
      break;
    case Stored::Kind::corrupt:
      setAside(stored);
      break;
    case Stored::Kind::values:
      saved_ = stored.values;
      replaceAll(std::move(stored.values));
      break;
  }
}

BrowserSettingsStore::Stored BrowserSettingsStore::readStored() const {
  StoredText read = storage_.read(key_);
  Stored stored;
  if (read.failed) {
    stored.kind = Stored::Kind::failed;
    return stored;
  }
  if (!read.text) return stored;
  ParsedSettings parsed;
  if (read.text->size() > kMaxSettingsTextBytes) {
    parsed.error = "it is larger than 1 MiB";
  } else {
    parsed = parseSettingsText(*read.text);
  }
  if (parsed.values) {
    stored.kind = Stored::Kind::values;
    stored.values = std::move(*parsed.values);
  } else {
    stored.kind = Stored::Kind::corrupt;
    stored.text = std::move(*read.text);
    stored.error = std::move(parsed.error);
  }
  return stored;
}

// Text that does not parse holds no progress that could be read back, so when it cannot be
// kept whole (storage nearly full), its head is kept and the defaults take its place:
// refusing to write over it would stop all saving, on every visit.
void BrowserSettingsStore::setAside(const Stored& stored) {
  const std::string what = "the stored settings do not parse (" + stored.error + ")";
  if (storage_.copy(key_, corruptKey_)) {
    storage_.remove(key_);
    warn(what + "; kept them under " + corruptKey_ + " and started from defaults");
    return;
  }
  const std::string head = utf8Head(stored.text, kKeptCorruptBytes);
  bool kept = storage_.write(corruptKey_, head);
  storage_.remove(key_);
  // Removing them may have made the room.
  if (!kept) kept = storage_.write(corruptKey_, head);
  if (!kept) {
    warn(what + "; could not keep them under " + corruptKey_ +
         ", so they were replaced by the defaults");
  } else if (head.size() < stored.text.size()) {
    warn(what + "; too large to keep whole, kept their first " + std::to_string(head.size()) +
         " bytes under " + corruptKey_ + " and started from defaults");
  } else {
    warn(what + "; kept them under " + corruptKey_ + " and started from defaults");
  }
}

void BrowserSettingsStore::readFailed() {
  if (readFailing_) return;
  readFailing_ = true;
  warn(
      "the browser refused to read the saved progress; playing from the defaults, and "
      "progress is not kept until it can be read");
}

SettingMap BrowserSettingsStore::combined(const SettingMap& stored,
                                          const SettingMap& values) const {
  if (!readFailing_) return mergeChanges(stored, values, saved_);
  // What was played since a failed read started from the defaults, not from the player's
  // progress: the stored values win, and only keys storage lacks are added.
  SettingMap merged = stored;
  for (const auto& entry : values) merged.insert(entry);
  return merged;
}

void BrowserSettingsStore::storageChanged(const std::string& changedKey) {
  if (!changedKey.empty() && changedKey != key_) return;
  Stored stored = readStored();
  // Nothing or junk stored by another tab takes nothing away from this one; its next write
  // keeps all it has.
  if (stored.kind != Stored::Kind::values) return;
  SettingMap merged = combined(stored.values, entries());
  readFailing_ = false;
  saved_ = std::move(stored.values);
  replaceAll(std::move(merged));
}

void BrowserSettingsStore::persist(const SettingMap& values) {
  Stored stored = readStored();
  if (stored.kind == Stored::Kind::failed) {
    readFailed();
    return;
  }
  if (stored.kind == Stored::Kind::corrupt) setAside(stored);
  const bool haveStored = stored.kind == Stored::Kind::values;
  // With nothing usable stored, everything this tab holds is written.
  SettingMap merged = haveStored ? combined(stored.values, values) : values;
  readFailing_ = false;
  saved_ = haveStored ? std::move(stored.values) : SettingMap{};
  const FormattedSettings formatted = formatSettingsText(merged);
  warnSkippedKeys({formatted.skippedKeys.begin(), formatted.skippedKeys.end()});
  if (formatted.text.size() > kMaxSettingsTextBytes) {
    warnOnce("not saving the settings: they would exceed 1 MiB; the stored ones stay");
  } else if (storage_.write(key_, formatted.text)) {
    writeFailing_ = false;
    saved_ = merged;
  } else {
    warnOnce("the browser refused to save the settings; changes are kept until the page closes");
  }
  replaceAll(std::move(merged));
}

void BrowserSettingsStore::warnSkippedKeys(const std::set<std::string>& keys) {
  for (const std::string& key : keys) {
    if (skippedKeys_.insert(key).second) {
      warn("not saving setting " + quoteSettingText(key) +
           ": keys may only use letters, digits, '_', '.' and '-'");
    }
  }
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
