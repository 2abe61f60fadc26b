// The monkey's actions, its bookkeeping and its checks.
#include "soak/monkey.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "collection/collection.h"
#include "framework/engine_invariants.h"
#include "platform/key_names.h"

namespace tapgrid::soak {

namespace {

// Taps within one press window (0.1 s) hit an object while its last press still runs.
constexpr int kBurstGapMaxMs = 90;
constexpr int kLongestWaitMs = 600;
// Closing the program is rare: most play happens between starts.
constexpr int kRestartsPerThousand = 1;

std::string number(float value) {
  // Nine significant digits read back as the same float.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

auto gameCheckFor(const std::string& sceneName) -> decltype(GameModule::checkInvariants) {
  for (const GameModule& game : collectionGames()) {
    const bool owns = std::any_of(game.scenes.begin(), game.scenes.end(),
                                  [&](const SceneEntry& scene) { return scene.name == sceneName; });
    if (owns) return game.checkInvariants;
  }
  return nullptr;
}

// The first active object of the name, as the headless script's `tap` finds it.
const GameObject* firstActiveNamed(const Scene& scene, const std::string& name) {
  for (const auto& object : scene.objects()) {
    if (!object->destroyed() && object->activeInHierarchy() && object->name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

}  // namespace

Monkey::Monkey(std::uint32_t seed) : seed_(seed), choices_(seed), gameRandom_(gameSeed(seed)) {}

SoakReport Monkey::run(long events) {
  report_ = SoakReport{};
  report_.seed = seed_;
  restart();
  for (eventNumber_ = 1; eventNumber_ <= events; ++eventNumber_) {
    failed_ = false;
    event();
    if (failed_ || engine_->quitRequested()) restart();
  }
  report_.events = events;
  std::set<std::string> seen(report_.scenesVisited.begin(), report_.scenesVisited.end());
  for (const std::string& name : engine_->sceneNames()) {
    if (seen.count(name) == 0) report_.scenesMissed.push_back(name);
  }
  return report_;
}

void Monkey::restart() {
  // A fresh program on the same saved settings, as after the player quits and comes back.
  engine_.reset();
  engine_ = std::make_unique<Engine>(settings_, services_, gameRandom_);
  registerAllScenes(*engine_);
  const std::string first = firstScene();
  engine_->start(first);
  watchedLoad_ = 0;
  recent_.clear();
  if (fullLog_) fullLog_->push_back(kStartMark + first);
  check();
}

std::string Monkey::firstScene() {
  // A quarter of the starts open a scene directly, as an installation's launcher or --scene
  // does, one not seen yet while there is one: some (an unlisted scaffold, landing
  // screens without an Exit) are reached no other way.
  if (roll(0, 4) != 0) return kCollectionScene;
  std::vector<std::string> names;
  for (const std::string& name : engine_->sceneNames()) {
    if (std::find(report_.scenesVisited.begin(), report_.scenesVisited.end(), name) ==
        report_.scenesVisited.end()) {
      names.push_back(name);
    }
  }
  if (names.empty()) names = engine_->sceneNames();
  return names[static_cast<std::size_t>(roll(0, static_cast<int>(names.size())))];
}

void Monkey::event() {
  const int kind = roll(0, 1000);
  if (kind < kRestartsPerThousand) {
    // The player closes the program and opens it again.
    if (fullLog_) fullLog_->push_back("# the program is closed");
    restart();
    return;
  }
  if (kind < 450) {
    tapRandomObject();
  } else if (kind < 550) {
    tapRandomPoint();
  } else if (kind < 650) {
    tapNearObject();
  } else if (kind < 750) {
    pressRandomKey();
  } else if (kind < 950) {
    waitRandom();
  } else {
    burst();
  }
}

GameObject* Monkey::randomTappable() {
  // Buttons get a share of their own, or a 9x9 board's cells would drown them and the
  // monkey would seldom leave a scene.
  const bool buttonsOnly = roll(0, 10) < 4;
  std::vector<GameObject*> candidates;
  std::vector<GameObject*> buttons;
  for (const auto& object : engine_->scene()->objects()) {
    if (!object->tappable() || !object->activeInHierarchy()) continue;
    candidates.push_back(object.get());
    if (object->name().rfind("Button_", 0) == 0) buttons.push_back(object.get());
  }
  if (buttonsOnly && !buttons.empty()) candidates.swap(buttons);
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(roll(0, static_cast<int>(candidates.size())))];
}

void Monkey::tapRandomObject() {
  if (GameObject* target = randomTappable()) {
    tapTarget(*target);
  } else {
    tapRandomPoint();
  }
}

void Monkey::tapTarget(GameObject& target) {
  const Vec3 centre = target.worldPosition();
  const Scene& scene = *engine_->scene();
  // Named only when the script's `tap` would find and hit this very object.
  const bool byName = !target.name().empty() && firstActiveNamed(scene, target.name()) == &target &&
                      scene.hitTest(centre.x, centre.y) == &target;
  if (!byName) {
    tapPoint(centre.x, centre.y);
    return;
  }
  record("tap " + target.name());
  engine_->tapAt(centre.x, centre.y);
  check();
}

void Monkey::tapPoint(float x, float y) {
  record("tapat " + number(x) + " " + number(y));
  engine_->tapAt(x, y);
  check();
}

void Monkey::tapRandomPoint() {
  // A little beyond the scene on every side: the letterbox bars of a window of any shape.
  const auto spread = [this](float half) {
    return half * 1.2f * (static_cast<float>(roll(-10000, 10001)) / 10000.0f);
  };
  tapPoint(spread(kSceneWidth * 0.5f), spread(kSceneHeight * 0.5f));
}

void Monkey::tapNearObject() {
  // Around an object's edge: the gaps between cells and the rims of buttons.
  GameObject* target = randomTappable();
  if (target == nullptr) {
    tapRandomPoint();
    return;
  }
  const Vec3 centre = target->worldPosition();
  const Vec3 scale = target->worldScale();
  const auto offset = [this](float size) {
    return size * 0.65f * (static_cast<float>(roll(-10000, 10001)) / 10000.0f);
  };
  tapPoint(centre.x + offset(scale.x), centre.y + offset(scale.y));
}

void Monkey::pressRandomKey() {
  // Every key a front end can pass on; scripts refuse other names.
  const std::vector<std::string>& keys = keyNames();
  const std::string& key = keys[static_cast<std::size_t>(roll(0, static_cast<int>(keys.size())))];
  record("key " + key);
  engine_->keyPress(key);
  check();
}

void Monkey::waitRandom() {
  waitMilliseconds(roll(0, kLongestWaitMs + 1));
}

void Monkey::burst() {
  GameObject* first = randomTappable();
  const std::uint64_t load = engine_->sceneLoads();
  const int taps = roll(2, 7);
  for (int i = 0; i < taps && !failed_ && !engine_->quitRequested(); ++i) {
    // A scene change frees its objects; then the burst goes on in the new scene.
    if (engine_->sceneLoads() != load) first = nullptr;
    // Mostly the same object again, as a player hammering one button.
    GameObject* target = (first != nullptr && roll(0, 10) < 6) ? first : randomTappable();
    if (target != nullptr && target->activeInHierarchy()) {
      tapTarget(*target);
    } else {
      tapRandomPoint();
    }
    if (!failed_ && !engine_->quitRequested()) waitMilliseconds(roll(0, kBurstGapMaxMs + 1));
  }
}

void Monkey::waitMilliseconds(int milliseconds) {
  char line[32];
  std::snprintf(line, sizeof line, "wait %d.%03d", milliseconds / 1000, milliseconds % 1000);
  record(line);
  // Step from one routine's due time to the next, so every step is checked on its own.
  const GameTicks target = engine_->nowTicks() + ticksFromSeconds(milliseconds / 1000.0);
  for (;;) {
    const auto due = engine_->routines().nextDue();
    if (!due || *due > target) break;
    engine_->advance(secondsFromTicks(*due - engine_->nowTicks()));
    if (!check() || engine_->quitRequested()) return;
  }
  engine_->advance(secondsFromTicks(target - engine_->nowTicks()));
  check();
}

void Monkey::record(std::string line) {
  if (fullLog_) fullLog_->push_back(line);
  recent_.emplace_back(engine_->sceneName(), std::move(line));
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

void Monkey::watchScene() {
  if (engine_->sceneLoads() == watchedLoad_) return;
  watchedLoad_ = engine_->sceneLoads();
  const std::string name = engine_->sceneName();
  if (std::find(report_.scenesVisited.begin(), report_.scenesVisited.end(), name) ==
      report_.scenesVisited.end()) {
    report_.scenesVisited.push_back(name);
  }
  gameCheck_ = gameCheckFor(name);
}

bool Monkey::check() {
  if (failed_) return false;
  watchScene();
  std::vector<std::string> broken = checkEngineInvariants(*engine_);
  if (gameCheck_ != nullptr && engine_->scene() != nullptr) {
    for (std::string& line : gameCheck_(*engine_->scene())) broken.push_back(std::move(line));
  }
  for (const auto& rule : extraRules_) {
    for (std::string& line : rule(*engine_)) broken.push_back(std::move(line));
  }
  if (broken.empty()) return true;
  failed_ = true;
  ++report_.failureCount;
  if (report_.failures.size() < kFailuresKept) {
    SoakFailure failure;
    failure.event = eventNumber_;
    failure.gameTime = engine_->now();
    failure.scene = engine_->sceneName();
    failure.broken = std::move(broken);
    for (const auto& [scene, action] : recent_) failure.lastActions.push_back(action);
    failure.firstScene = recent_.empty() ? failure.scene : recent_.front().first;
    report_.failures.push_back(std::move(failure));
  }
  return false;
}

}  // namespace tapgrid::soak
