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
    for (const std::string_view named : {kKeyBackspace, kKeyDelete, kKeyEscape, kKeyEnter}) {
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

}  // namespace tapgrid
