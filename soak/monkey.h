// The monkey: weighted random taps, keys and waits on the real engine in game time, from
// the collection screen, with every invariant checked after every event.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/game_module.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace tapgrid::soak {

struct SoakFailure {
  long event = 0;  // counted from 1
  double gameTime = 0.0;
  std::string scene;
  std::vector<std::string> broken;
  // The last actions, oldest first, as lines of the desktop program's headless scripts.
  std::vector<std::string> lastActions;
  std::string firstScene;  // where the first of those actions was made
};

struct SoakReport {
  long events = 0;
  std::uint32_t seed = 0;
  std::vector<std::string> scenesVisited;  // in the order first seen
  std::vector<std::string> scenesMissed;   // registered but never seen
  long failureCount = 0;
  std::vector<SoakFailure> failures;  // the first few in full
};

// Opens each program start in the full log, followed by the name of the first scene.
inline constexpr const char* kStartMark = "# start at ";

class Monkey {
 public:
  static constexpr std::size_t kRecentActions = 20;
  static constexpr std::size_t kFailuresKept = 3;

  explicit Monkey(std::uint32_t seed);
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  SoakReport run(long events);
  // Keeps every action of the run as a script line, each program start as a kStartMark line.
  void keepFullLog() { fullLog_.emplace(); }
  const std::optional<std::vector<std::string>>& fullLog() const { return fullLog_; }
  // One more rule, checked after every step with the engine's and the games' own.
  void addRule(std::function<std::vector<std::string>(const Engine&)> rule) {
    extraRules_.push_back(std::move(rule));
  }
  // What the run ended on, and the seed of the games' own randomness.
  const Engine& engine() const { return *engine_; }
  const SettingsStore& settings() const { return settings_; }
  static std::uint32_t gameSeed(std::uint32_t seed) { return seed ^ 0x9e3779b9u; }

 private:
  void restart();
  std::string firstScene();
  void event();
  void tapRandomObject();
  void tapRandomPoint();
  void tapNearObject();
  void pressRandomKey();
  void waitRandom();
  void burst();
  void tapTarget(GameObject& target);
  void tapPoint(float x, float y);
  void waitMilliseconds(int milliseconds);
  GameObject* randomTappable();

  void record(std::string line);
  // Checks every rule after an engine call; false (and the failure kept) when one broke.
  bool check();
  void watchScene();
  int roll(int minInclusive, int maxExclusive) {
    return choices_.range(minInclusive, maxExclusive);
  }

  std::uint32_t seed_;
  RandomSource choices_;
  RandomSource gameRandom_;
  MemorySettingsStore settings_;
  QuietServices services_;
  std::unique_ptr<Engine> engine_;

  long eventNumber_ = 0;
  bool failed_ = false;
  std::uint64_t watchedLoad_ = 0;
  // The rules of the game the running scene belongs to, if it brings any.
  std::vector<std::string> (*gameCheck_)(const Scene&) = nullptr;
  std::deque<std::pair<std::string, std::string>> recent_;  // scene, action
  std::optional<std::vector<std::string>> fullLog_;
  std::vector<std::function<std::vector<std::string>(const Engine&)>> extraRules_;
  SoakReport report_;
};

}  // namespace tapgrid::soak
