// The key names.
#include "platform/key_names.h"

#include <algorithm>

namespace tapgrid {

// Holds the list of accepted key names and maps raw key values onto it. keyNames() builds the list
// once, isKeyName() searches it, and keyNameWithModifiers() returns only names found there, so a
// new shortcut must be in the list to be heard.
std::optional<std::string> digitKeyName(int digit) {
  if (digit < 0 || digit > 9) return std::nullopt;
  return std::string(1, static_cast<char>('0' + digit));
}

std::optional<int> digitOfKey(std::string_view key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
  return key[0] - '0';
}

const std::vector<std::string>& keyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int digit = 0; digit <= 9; ++digit) all.push_back(*digitKeyName(digit));
    for (const std::string_view named :
         {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter, kKeyU, kKeyUndo, kKeyRedo,
          kKeyRedoShifted, kKeySpace, kKeyArrowUp, kKeyArrowDown, kKeyArrowLeft, kKeyArrowRight,
          kKeyHome, kKeyEnd, kKeyTab, kKeyShiftTab, kKeyPageUp, kKeyPageDown}) {
      all.emplace_back(named);
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      // The u is already in the list above as kKeyU; adding it again would list it twice.
      if (letter != 'u') all.emplace_back(1, letter);
    }
    return all;
  }();
  return names;
}

bool isKeyName(std::string_view key) {
  const auto& names = keyNames();
  return std::find(names.begin(), names.end(), key) != names.end();
}

std::optional<std::string> keyNameWithModifiers(std::string_view key, bool ctrl, bool shift) {
  // Done before the length test, so the space bar counts as a named key, not a printable one.
  if (key == " ") key = kKeySpace;
  const bool printable = key.size() == 1;
  std::string base(key);
  // A letter is named in lower case: Shift (or Caps Lock) changes its value, not the key.
  if (printable && key[0] >= 'A' && key[0] <= 'Z') base[0] = static_cast<char>(key[0] - 'A' + 'a');
  const std::string prefix = ctrl ? "Ctrl+" : "";
  // Z with Ctrl and Shift gives Ctrl+Shift+z. A with Shift alone skips this block and ends as a.
  if (shift && (ctrl || !printable)) {
    const std::string shifted = prefix + "Shift+" + base;
    if (isKeyName(shifted)) return shifted;
    // Shift held with a key that has no shifted meaning (Shift+ArrowUp) is the key itself.
    if (ctrl) return std::nullopt;
  }
  const std::string name = prefix + base;
  if (!isKeyName(name)) return std::nullopt;
  return name;
}

}  // namespace tapgrid
