// A scene: owns its objects in creation order, finds them by tag and name, and hit-tests taps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_context.h"
#include "platform/game_object.h"

namespace tapgrid {

class Engine;

// Scenes are 16:9 landscape, 10 units high, centred on the origin.
inline constexpr float kSceneHeight = 10.0f;
inline constexpr float kSceneWidth = kSceneHeight * 16.0f / 9.0f;

// The tag of a container that only places what it holds (a screen's panel, moved and
// scaled for the output's shape): what is inside reads as if it stood alone.
inline constexpr const char* kPanelTag = "Panel";
// The tag of an object that catches a finger's tap before it reaches what lies under it (a
// board that zooms in first): it covers nothing for a screen reader, whose activation goes
// straight to the object.
inline constexpr const char* kTapGuardTag = "TapGuard";

// Fills a fresh object with its components and children.
using Template = std::function<void(GameObject&)>;
// Fills a fresh scene; one builder per scene name.
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // What a builder may ask of the engine; never the engine itself.
  GameContext& context() const;
  const std::string& name() const { return name_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A copy of the template at a world position, as a child of `parent` (or a root).
  GameObject& instantiate(const Template& objectTemplate, Vec3 worldPosition,
                          GameObject* parent = nullptr);
  // Deactivates the object and its children at once and removes them from the hierarchy;
  // their memory lives until the scene ends, so references held elsewhere never dangle.
  void destroy(GameObject& object);

  // Active objects carrying the tag, in creation order.
  std::vector<GameObject*> findWithTag(const std::string& tag) const;
  GameObject* findFirstWithTag(const std::string& tag) const;
  // The first live object with the name, active or not.
  GameObject* find(const std::string& name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // The active tappable object under a scene point: smallest world z, later-created on ties.
  GameObject* hitTest(float x, float y) const;
  // Inside the 16:9 stage the scenes are built in (every output shows it at 16:9).
  static bool insideView(float x, float y);
  // Inside what the output shows now.
  bool onOutput(float x, float y) const;

  // Tells every active component that the output changed (Component::onViewChanged).
  void viewChanged();

  // Starts every object that is waiting to start and is active in the hierarchy.
  void runPendingStarts();
  void markChanged();

 private:
  friend class GameObject;
  friend class Component;
  Engine& engine() const { return *engine_; }
  void queueStart(GameObject& object);

  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::deque<GameObject*> pendingStarts_;
};

}  // namespace tapgrid
