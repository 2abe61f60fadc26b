// Scheduler of timed routines.
#include "platform/routine.h"

#include <algorithm>
#include <cmath>

namespace tapgrid {

GameTicks ticksFromSeconds(double seconds) {
  // About thirty years: far beyond any wait, far inside the tick range.
  constexpr double kLongest = 1e9;
  if (!(seconds > 0.0)) return 0;
  return std::llround(std::fmin(seconds, kLongest) * kTicksPerSecond);
}

void RoutineScheduler::start(OwnerId owner, Routine routine, GameTicks now) {
  if (!routine.valid()) return;
  const std::uint64_t sequence = nextSequence_++;
  entries_.emplace(sequence, Entry{owner, std::move(routine)});
  runStep(sequence, now);
}

void RoutineScheduler::runStep(std::uint64_t sequence, GameTicks now) {
  auto found = entries_.find(sequence);
  found->second.running = true;
  const double waitSeconds = found->second.routine.step();
  // The step may have started or cancelled other routines: look the entry up again.
  found = entries_.find(sequence);
  Entry& entry = found->second;
  entry.running = false;
  if (entry.cancelled || entry.routine.done()) {
    entries_.erase(found);
    return;
  }
  // A zero wait still yields one tick, so a routine polling with wait(0) lets time move on.
  entry.due = now + std::max<GameTicks>(1, ticksFromSeconds(waitSeconds));
  queue_.emplace(entry.due, sequence);
}

void RoutineScheduler::cancelOwner(OwnerId owner) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.owner != owner) {
      ++it;
    } else if (entry.running) {
      // Destroying a frame from inside its own step would pull the stack away.
      entry.cancelled = true;
      ++it;
    } else {
      queue_.erase({entry.due, it->first});
      it = entries_.erase(it);
    }
  }
}

void RoutineScheduler::cancelAll() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.running) {
      it->second.cancelled = true;
      ++it;
    } else {
      it = entries_.erase(it);
    }
  }
  queue_.clear();
}

std::vector<RoutineScheduler::OwnerId> RoutineScheduler::owners() const {
  std::vector<OwnerId> found;
  for (const auto& [sequence, entry] : entries_) {
    if (!entry.cancelled) found.push_back(entry.owner);
  }
  return found;
}

std::optional<GameTicks> RoutineScheduler::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first;
}

bool RoutineScheduler::resumeNextDue(GameTicks until, GameTicks& now) {
  if (queue_.empty() || queue_.begin()->first > until) return false;
  const auto [due, sequence] = *queue_.begin();
  queue_.erase(queue_.begin());
  if (due > now) now = due;
  runStep(sequence, now);
  return true;
}

}  // namespace tapgrid
