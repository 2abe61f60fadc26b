// Merging one program's changes onto the stored settings.
#include "platform/settings_merge.h"

namespace tapgrid {

SettingMap mergeChanges(SettingMap stored, const SettingMap& current, const SettingMap& saved) {
  for (const auto& [key, value] : current) {
    const auto seen = saved.find(key);
    if (seen == saved.end() || seen->second != value) stored[key] = value;
  }
  return stored;
}

}  // namespace tapgrid
