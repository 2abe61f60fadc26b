// The settings text: one `key = value` per line, integers bare, texts in double quotes with
// escapes, `#` starting a comment line. Strings in, strings out: the desktop file and the
// browser's storage keep the same text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace tapgrid {

// Settings are a few short lines; a bigger text is not ours and is never parsed.
inline constexpr std::size_t kMaxSettingsTextBytes = std::size_t{1} << 20;

// Keys are written bare, so they may only use characters that cannot break a line:
// letters, digits, '_', '.' and '-'.
bool isStorableKey(std::string_view key);

// Any bytes as a quoted, printable UTF-8 text that reads back as the same bytes.
std::string quoteSettingText(std::string_view text);

struct ParsedSettings {
  std::optional<SettingMap> values;
  std::string error;  // when there are no values: the first bad line and what is wrong
};

// Accepts a byte order mark, Windows line ends, blank lines and comments; refuses anything
// else it cannot read exactly (a duplicate key, a number out of range, a broken escape).
ParsedSettings parseSettingsText(std::string_view text);

struct FormattedSettings {
  std::string text;
  std::vector<std::string> skippedKeys;  // left out: isStorableKey refuses them
};

// A header comment, then one line per value in key order.
FormattedSettings formatSettingsText(const SettingMap& values);

}  // namespace tapgrid
