// Base class of everything that gives a scene object behaviour or looks.
#pragma once

#include <string>

namespace tapgrid {

class GameContext;
class GameObject;
class Scene;

// What a component draws, if anything: the draw list of every frame asks each component,
// so it reads this tag instead of casting.
enum class VisualKind : unsigned char { none, material, picture, text };

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  // What a component may ask of the engine: it can never free the scene it runs in.
  GameContext& context() const;
  bool started() const { return started_; }
  VisualKind visualKind() const { return visualKind_; }

  // Called once, the first time the object is active in the hierarchy.
  virtual void start() {}
  // Called when a tap hits the object's tap area.
  virtual void onTap() {}
  // Called for a key press ("1", "Backspace", "Escape"…); true when the key was used.
  virtual bool onKey(const std::string& /*key*/) { return false; }
  // Called once a run, on every active component, at the first key pressed: what only a
  // keyboard player needs (shortcut hints) may show from then on.
  virtual void onKeyboardUsed() {}
  // Called when the player's focus moves onto `target` from outside the scene (a screen
  // reader); true when this component now focuses it.
  virtual bool onFocusRequest(GameObject& /*target*/) { return false; }

 protected:
  explicit Component(VisualKind kind) : visualKind_(kind) {}
  // Tells the front end the picture changed and must be redrawn.
  void markChanged() const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool started_ = false;
  VisualKind visualKind_ = VisualKind::none;
};

}  // namespace tapgrid
