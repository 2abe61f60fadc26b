// The stored level of a game: reading it under the game's own policy and the level that
// Next and Previous store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/settings_store.h"

namespace tapgrid {

// How a game reads its stored value and steps from a level. Each function is total: any
// stored integer (hand-edited ones included) gives a level the game can show.
struct LevelPolicy {
  // The stored integer as a level index; an absent key (or a text) is stored 0.
  std::function<std::int32_t(std::int32_t stored)> read;
  // The value Next and Previous store, from the level index read.
  std::function<std::int32_t(std::int32_t level)> next;
  std::function<std::int32_t(std::int32_t level)> previous;
};

// `count` levels, 0 to count - 1: a stored value is taken modulo `count` (never negative),
// Next and Previous wrap at the ends.
LevelPolicy remainderLevels(std::int32_t count);
// `count` levels: a stored value outside the range is read as the nearest end, Next and
// Previous wrap at the ends.
LevelPolicy clampedLevels(std::int32_t count);

// One game's level key in the settings, read and stepped under its policy. Reading never
// writes.
class LevelProgress {
 public:
  LevelProgress(SettingsStore& settings, std::string key, LevelPolicy policy)
      : settings_(settings), key_(std::move(key)), policy_(std::move(policy)) {}

  std::int32_t storedValue() const { return settings_.getInt(key_, 0); }
  std::int32_t level() const { return policy_.read(storedValue()); }
  void store(std::int32_t value) { settings_.setInt(key_, value); }
  // What Next and Previous would store, from the level read now.
  std::int32_t nextValue() const { return policy_.next(level()); }
  std::int32_t previousValue() const { return policy_.previous(level()); }
  void storeNext() { store(nextValue()); }
  void storePrevious() { store(previousValue()); }
  const LevelPolicy& policy() const { return policy_; }

 private:
  SettingsStore& settings_;
  std::string key_;
  LevelPolicy policy_;
};

}  // namespace tapgrid
