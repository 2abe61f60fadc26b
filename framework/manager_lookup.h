// How tappable objects reach their game's controller: the first object tagged "Manager".
#pragma once

#include <string>

#include "framework/constants.h"
#include "framework/press_animation.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace tapgrid {

// The first active object carrying the tag, or none.
inline GameObject* findFirstTagged(const Scene& scene, const std::string& tag) {
  return scene.findFirstWithTag(tag);
}

// A component of an object the scene handed over, or none when either is missing.
template <class T>
T* componentOf(const GameObject* object) {
  return object != nullptr ? object->getComponent<T>() : nullptr;
}

// The controller component on a kept manager object, taken at the moment it is needed.
template <class Controller>
Controller* controllerOf(const GameObject* manager) {
  return componentOf<Controller>(manager);
}

// A tappable whose action goes to the game's controller. Objects placed in a scene look
// the manager up when they start; cells made by a board get `gameManager` handed down.
template <class Controller>
class ManagedTappable : public Tappable {
 public:
  using Tappable::Tappable;

  void start() override {
    if (gameManager == nullptr) gameManager = findFirstTagged(scene(), kGameManagerTag);
  }

  GameObject* gameManager = nullptr;

 protected:
  // Runs `action` with the controller; without a manager the action is skipped.
  template <class Action>
  void withController(Action&& action) const {
    if (Controller* controller = controllerOf<Controller>(gameManager)) action(*controller);
  }
};

}  // namespace tapgrid
