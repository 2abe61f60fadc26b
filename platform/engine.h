// The engine: scene registry and loading, taps, game time and routines, and the host services.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/accessible_scene.h"
#include "platform/draw_list.h"
#include "platform/game_context.h"
#include "platform/looks.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace tapgrid {

class Engine {
 public:
  // Games in progress are kept in memory only.
  Engine(SettingsStore& settings, Services& services, RandomSource& random);
  // Games in progress are kept in `savedGames`, a store of their own beside the settings.
  Engine(SettingsStore& settings, SettingsStore& savedGames, Services& services,
         RandomSource& random);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // False, keeping the first builder, when the name is taken already.
  bool registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  std::vector<std::string> sceneNames() const;

  // Replaces the current scene; false (and a log line) for an unknown name. Asked for
  // while an event runs, the change waits for the event to end, like loadScene.
  bool start(const std::string& sceneName);
  // Replaces the current scene once the running tap or routine step has finished.
  void loadScene(const std::string& sceneName);
  Scene* scene() const { return scene_.get(); }
  std::string sceneName() const { return scene_ ? scene_->name() : std::string(); }

  // Taps the scene point; true when it hit an object. Nothing is returned that the tap
  // could have destroyed (its handler may change the scene).
  bool tapAt(float x, float y);
  // Delivers a tap to the object as if a finger had hit it (keyboard shortcuts use this).
  void tapObject(GameObject& object);
  // Offers a named key to the active objects' components in creation order, until one uses it.
  bool keyPress(const std::string& key);
  // Asks the keyboard focus (a menu's focus, a board's cursor) to move onto the object, as
  // when a screen reader moves there; true when one did.
  bool focusObject(GameObject& object);
  // A key has been pressed during this run.
  bool keyboardUsed() const { return keyboardUsed_; }
  // Advances game time, resuming each due routine at its own due time. Ignored (with a
  // log line) while an event runs, so the clock never goes back.
  void advance(double seconds);
  // Game time in seconds since the engine was made.
  double now() const { return secondsFromTicks(now_); }
  GameTicks nowTicks() const { return now_; }
  // Game time (seconds) at which the next routine is due, if any is waiting.
  std::optional<double> nextDeadline() const;
  RoutineScheduler& routines() { return routines_; }
  const RoutineScheduler& routines() const { return routines_; }
  // Rises with every scene built, reloads of the same name included.
  std::uint64_t sceneLoads() const { return sceneLoads_; }

  // What a game says about the objects of its scenes, for screen readers.
  void setAccessibleDescriber(const std::string& sceneName, AccessibleDescriber describer) {
    describers_[sceneName] = describer;
  }
  const AccessibleDescriber* accessibleDescriber(const std::string& sceneName) const {
    const auto found = describers_.find(sceneName);
    return found == describers_.end() ? nullptr : &found->second;
  }

  // Rises whenever anything visible may have changed.
  std::uint64_t revision() const { return revision_; }
  void markChanged() { ++revision_; }
  DrawList drawList() const;
  // Materials and pictures by name, registered by the games with their scenes.
  LookBook& looks() { return looks_; }
  const LookBook& looks() const { return looks_; }

  SettingsStore& settings() const { return *settings_; }
  SettingsStore& savedGames() const { return *savedGames_; }
  RandomSource& random() const { return *random_; }
  // Set by the front end when the system asks for reduced motion: decorations then stay still.
  void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  bool reducedMotion() const { return reducedMotion_; }
  void quit();
  // Asked first by quit(): true when it took the player elsewhere instead (a front end
  // where Exit goes back to the screen the game was chosen on).
  void setQuitRedirect(std::function<bool()> redirect) { quitRedirect_ = std::move(redirect); }
  // Whether a scene of that name has been shown during this run.
  bool hasShown(const std::string& sceneName) const { return shownScenes_.count(sceneName) != 0; }
  // Opens only https:// addresses; anything else is logged and dropped.
  void openUrl(const std::string& url);
  void debugLog(const std::string& line);
  void standardOutput(const std::string& line);
  bool quitRequested() const { return quitRequested_; }

  std::uint64_t newObjectId() { return nextObjectId_++; }
  // The narrow view handed to components and builders.
  GameContext& context() { return context_; }

 private:
  void replaceScene(const std::string& sceneName);
  void deliverTap(GameObject& object);
  // Runs pending starts and pending scene loads until nothing is left to do; inside a
  // handler (a key that taps an object) it waits for the outermost event to end.
  // Starts run inside an event of their own, so what they do is deferred too.
  void settle();
  int eventDepth_ = 0;
  GameContext context_{*this};

  SettingsStore* settings_;
  MemorySettingsStore ownSavedGames_;
  SettingsStore* savedGames_ = &ownSavedGames_;
  bool reducedMotion_ = false;
  Services* services_;
  RandomSource* random_;
  std::map<std::string, SceneBuilder> builders_;
  LookBook looks_;
  RoutineScheduler routines_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingScene_;
  GameTicks now_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t sceneLoads_ = 0;
  std::uint64_t nextObjectId_ = 1;
  bool quitRequested_ = false;
  bool keyboardUsed_ = false;
  std::function<bool()> quitRedirect_;
  std::set<std::string> shownScenes_;
  std::map<std::string, AccessibleDescriber> describers_;
};

}  // namespace tapgrid
