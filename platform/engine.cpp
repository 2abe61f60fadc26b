// Scene loading, tap dispatch and the game clock.
#include "platform/engine.h"

namespace tapgrid {

namespace {
// A scene that keeps loading scenes from its start would otherwise never return.
constexpr int kMaxLoadsPerEvent = 64;
}  // namespace

// Counts nested events, so only the outermost one settles the scene.
class EventScope {
 public:
  explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
  // Lowering the depth in the destructor keeps the count right when a handler throws.
  ~EventScope() { --depth_; }

 private:
  int& depth_;
};

Engine::Engine(SettingsStore& settings, Services& services, RandomSource& random)
    : settings_(&settings), services_(&services), random_(&random) {}

Engine::Engine(SettingsStore& settings, SettingsStore& savedGames, Services& services,
               RandomSource& random)
    : settings_(&settings), savedGames_(&savedGames), services_(&services), random_(&random) {}

Engine::~Engine() {
  // Same order as in replaceScene: routines end while the objects they may refer to still exist.
  routines_.cancelAll();
  scene_.reset();
}

bool Engine::registerScene(const std::string& name, SceneBuilder builder) {
  return builders_.emplace(name, std::move(builder)).second;
}

bool Engine::hasScene(const std::string& name) const {
  return builders_.count(name) != 0;
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : builders_) names.push_back(entry.first);
  return names;
}

bool Engine::start(const std::string& sceneName) {
  if (!hasScene(sceneName)) {
    debugLog("unknown scene \"" + sceneName + "\"");
    return false;
  }
  if (eventDepth_ > 0) {
    // Replacing the scene now would free the objects whose code is running.
    loadScene(sceneName);
    // True here means only that the request was taken: the old scene stays until the outermost
    // event settles.
    return true;
  }
  replaceScene(sceneName);
  settle();
  return true;
}

// Only notes the name. A second request in the same event replaces the first, and an unknown name
// is noticed in settle(), not here.
void Engine::loadScene(const std::string& sceneName) {
  pendingScene_ = sceneName;
}

// The name must be registered, since at() throws otherwise; start() and settle() check it first.
// The old scene is destroyed before the new one is made, so no code of its objects may be running.
void Engine::replaceScene(const std::string& sceneName) {
  routines_.cancelAll();
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, sceneName);
  shownScenes_.insert(sceneName);
  ++sceneLoads_;
  builders_.at(sceneName)(*scene_);
  markChanged();
}

// If scene A's start asks for B, the first pass runs A's starts and then builds B, and the second
// runs B's starts, finds no request and returns.
void Engine::settle() {
  if (eventDepth_ > 0) return;
  int loads = 0;
  while (scene_) {
    {
      const EventScope scope(eventDepth_);
      scene_->runPendingStarts();
    }
    if (!pendingScene_) return;
    const std::string next = std::move(*pendingScene_);
    // A moved-from optional still holds a value, so it is cleared explicitly, and before the
    // builder runs, which may ask for a scene of its own.
    pendingScene_.reset();
    if (!hasScene(next)) {
      debugLog("unknown scene \"" + next + "\"");
      continue;
    }
    // With the limit at 64, the 65th request is dropped. It has already been cleared, so it does
    // not come back at the next event.
    if (++loads > kMaxLoadsPerEvent) {
      debugLog("too many scene loads in one step; staying in \"" + scene_->name() + "\"");
      return;
    }
    replaceScene(next);
  }
}

bool Engine::tapAt(float x, float y) {
  if (!scene_) return false;
  GameObject* hit = scene_->hitTest(x, y);
  if (hit == nullptr) return false;
  tapObject(*hit);
  return true;
}

void Engine::tapObject(GameObject& object) {
  {
    // The inner block ends this scope before settle() is called; with the depth still raised,
    // settle() would return without doing anything.
    const EventScope scope(eventDepth_);
    deliverTap(object);
  }
  settle();
}

void Engine::deliverTap(GameObject& object) {
  // A handler may add components; walk by index over the list as it was.
  const std::size_t count = object.components().size();
  // Components added by a handler do not get this tap, and a handler that deactivates the object
  // keeps the tap from the components after it.
  for (std::size_t i = 0; i < count && object.activeInHierarchy(); ++i) {
    object.components()[i]->onTap();
  }
}

bool Engine::keyPress(const std::string& key) {
  if (!scene_) return false;
  bool used = false;
  {
    // While this scope is open a scene change is only noted, so the reference to the object list
    // below stays valid through every handler.
    const EventScope scope(eventDepth_);
    // Index loops: a handler may create objects or components.
    const auto& objects = scene_->objects();
    if (!keyboardUsed_) {
      // Set before the components are told, so that a key press made from one of those handlers
      // does not announce the keyboard again.
      keyboardUsed_ = true;
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]->activeInHierarchy()) continue;
        for (std::size_t c = 0; c < objects[i]->components().size(); ++c) {
          objects[i]->components()[c]->onKeyboardUsed();
        }
      }
      markChanged();
    }
    for (std::size_t i = 0; i < objects.size() && !used; ++i) {
      GameObject& object = *objects[i];
      if (!object.activeInHierarchy()) continue;
      for (std::size_t c = 0; c < object.components().size() && !used; ++c) {
        used = object.components()[c]->onKey(key);
      }
    }
  }
  settle();
  return used;
}

bool Engine::focusObject(GameObject& object) {
  // A destroyed or inactive target is turned down before any component is asked.
  if (!scene_ || object.destroyed() || !object.activeInHierarchy()) return false;
  bool moved = false;
  {
    const EventScope scope(eventDepth_);
    const auto& objects = scene_->objects();
    for (std::size_t i = 0; i < objects.size() && !moved; ++i) {
      GameObject& holder = *objects[i];
      if (!holder.activeInHierarchy()) continue;
      for (std::size_t c = 0; c < holder.components().size() && !moved; ++c) {
        moved = holder.components()[c]->onFocusRequest(object);
      }
    }
  }
  settle();
  return moved;
}

std::optional<double> Engine::nextDeadline() const {
  const auto due = routines_.nextDue();
  if (!due) return std::nullopt;
  return secondsFromTicks(*due);
}

void Engine::advance(double seconds) {
  if (eventDepth_ > 0) {
    debugLog("time cannot advance while an event runs; ignored");
    return;
  }
  // From 0, advance(1.0) with routines due at 0.25 and 0.75 resumes them in that order, each at
  // its own time, and then leaves the clock at 1.0.
  const GameTicks target = now_ + ticksFromSeconds(seconds);
  for (;;) {
    bool resumed = false;
    {
      const EventScope scope(eventDepth_);
      resumed = routines_.resumeNextDue(target, now_);
    }
    if (!resumed) break;
    // Settling after each routine lets a scene change it asked for cancel the old scene's other
    // routines before they come due.
    settle();
  }
  now_ = target;
}

DrawList Engine::drawList() const {
  return scene_ ? buildDrawList(*scene_) : DrawList{};
}

void Engine::quit() {
  // When the redirect takes over, quitRequested_ stays false and the host is not told.
  if (quitRedirect_ && quitRedirect_()) return;
  quitRequested_ = true;
  services_->quit();
}

void Engine::openUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0) {
    debugLog("not opening \"" + url + "\": only https:// addresses are opened");
    return;
  }
  services_->openUrl(url);
}

void Engine::debugLog(const std::string& line) {
  services_->debugLog(line);
}

void Engine::standardOutput(const std::string& line) {
  services_->standardOutput(line);
}

}  // namespace tapgrid
