// The rule every persistent settings store writes by: this program's changes go on top of
// what is stored now, so two programs (or two tabs) never undo each other's progress.
#pragma once

#include "platform/settings_store.h"

namespace tapgrid {

// `stored` with every key whose value in `current` differs from `saved` (what this program
// last read or wrote) put on top; every other key keeps the stored value.
SettingMap mergeChanges(SettingMap stored, const SettingMap& current, const SettingMap& saved);

}  // namespace tapgrid
