// The parts a controller gets from its scene's builder, checked once when it starts: a
// builder that forgets one is told so in the log, instead of a button silently doing nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/game_context.h"

namespace tapgrid {

// True when every part is there; otherwise one log line names the owner and every missing
// part, and the controller stays inert.
inline bool partsWired(const GameContext& context, const std::string& owner,
                       std::initializer_list<std::pair<const char*, const void*>> parts) {
  std::string missing;
  for (const auto& [name, part] : parts) {
    if (part == nullptr) missing += (missing.empty() ? "" : ", ") + std::string(name);
  }
  if (missing.empty()) return true;
  context.debugLog(owner + " is not wired: its builder left out " + missing +
                   "; its buttons do nothing");
  return false;
}

}  // namespace tapgrid
