// Timed routines: coroutines that suspend with `co_await wait(seconds)` and are
// resumed by the engine's scheduler in game time.
//
// A routine's frame outlives the call that made it, so: take parameters by value (a
// reference parameter dangles after the first wait), and never write a routine as a
// capturing lambda (the captures live in the lambda object, which is gone by then). A
// member function routine may use `this`: its object stops the routine when it goes.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/coroutine.h"

namespace tapgrid {

// Owning handle of one routine's coroutine frame; move-only.
class Routine {
 public:
  struct promise_type {
    double pendingWait = 0.0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Game code does not throw; an escaping exception is a programming error.
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs the next step; returns the wait the routine asked for when it suspended.
  double step() {
    handle_.promise().pendingWait = 0.0;
    handle_.resume();
    return handle_.promise().pendingWait;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    // Negative or NaN waits mean "next turn", never "in the past".
    handle.promise().pendingWait = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) {
  return WaitSeconds{seconds};
}

// Game time in whole microseconds: waits written as 0.1 s add up exactly, so an
// action due "0.2 s after the tap" is due at 0.2 s, not a float rounding later.
using GameTicks = std::int64_t;
inline constexpr double kTicksPerSecond = 1e6;
GameTicks ticksFromSeconds(double seconds);
inline double secondsFromTicks(GameTicks ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}

// Runs routines at their due game times, in due-time order, ties in start order.
class RoutineScheduler {
 public:
  using OwnerId = std::uint64_t;

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() = default;

  // Runs the first step at once, then keeps the routine until it finishes.
  void start(OwnerId owner, Routine routine, GameTicks now);
  // Stops every routine of the owner; a step that is running finishes first.
  void cancelOwner(OwnerId owner);
  void cancelAll();

  std::optional<GameTicks> nextDue() const;
  // Resumes the earliest routine due at or before `until`, first moving `now` to its
  // due time; false when none is due.
  bool resumeNextDue(GameTicks until, GameTicks& now);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    OwnerId owner;
    Routine routine;
    GameTicks due = 0;
    bool running = false;
    bool cancelled = false;
  };
  using QueueKey = std::pair<GameTicks, std::uint64_t>;

  void runStep(std::uint64_t sequence, GameTicks now);

  std::map<std::uint64_t, Entry> entries_;
  std::set<QueueKey> queue_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace tapgrid
