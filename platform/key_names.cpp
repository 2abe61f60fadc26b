// The key names.
#include "platform/key_names.h"

#include <algorithm>

namespace tapgrid {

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
    for (const std::string_view named : {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter, kKeyU,
                                         kKeyUndo, kKeyRedo, kKeyRedoShifted}) {
      all.emplace_back(named);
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
  std::string name;
  if (ctrl) name += "Ctrl+";
  // Shift changes a letter's value ("Z"); with Ctrl the shortcut is named by the letter.
  if (ctrl && shift) name += "Shift+";
  if (ctrl && key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
    name += static_cast<char>(key[0] - 'A' + 'a');
  } else {
    name += key;
  }
  if (!isKeyName(name)) return std::nullopt;
  return name;
}

}  // namespace tapgrid
