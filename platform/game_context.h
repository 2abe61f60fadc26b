// What components and scene builders may ask of the engine. Nothing here can replace
// or free the scene that is running: a scene change is always deferred.
#pragma once

#include <optional>
#include <string>

#include "platform/theme.h"

namespace tapgrid {

class Engine;
class GameObject;
class LookBook;
class RandomSource;
class SettingsStore;
class Viewport;
struct ScenePoint;

class GameContext {
 public:
  explicit GameContext(Engine& engine) : engine_(&engine) {}
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // Replaces the scene once the outermost running event has ended.
  void loadScene(const std::string& sceneName) const;
  bool hasScene(const std::string& sceneName) const;
  void quit() const;
  // Opens only https:// addresses; anything else is logged and dropped.
  void openUrl(const std::string& url) const;
  void debugLog(const std::string& line) const;
  void standardOutput(const std::string& line) const;

  SettingsStore& settings() const;
  // The games in progress, a store of their own so the settings keep only what they hold.
  SettingsStore& savedGames() const;
  RandomSource& random() const;
  const LookBook& looks() const;
  // Decorative motion (celebrations, slides) is skipped when this holds.
  bool reducedMotion() const;
  // The theme painted now, and the one the system asks for.
  Theme theme() const;
  Theme systemTheme() const;

  // Delivers a tap or a key as if the player had made it (keyboard shortcuts use these).
  void tapObject(GameObject& object) const;
  bool keyPress(const std::string& key) const;
  // A key has been pressed during this run (a keyboard is there).
  bool keyboardUsed() const;
  // The output the scene is shown on (Component::onViewChanged tells of a change).
  const Viewport& view() const;
  // Where the finger's tap being delivered landed, in scene units; none for a key's tap.
  std::optional<ScenePoint> tapPoint() const;
  // The player taps with a finger (Engine::setTouchScreen).
  bool touchScreen() const;

 private:
  Engine* engine_;
};

}  // namespace tapgrid
