// A scene object: name, tag, active flag, hierarchy, transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/vec3.h"

namespace tapgrid {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::uint64_t id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::uint64_t id() const { return id_; }
  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Deactivating stops the routines of this object and of everything below it.
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the local transform; a null parent makes the object a root.
  void setParent(GameObject* parent);

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale);
  Vec3 worldPosition() const;
  Vec3 worldScale() const;
  // Both in one walk up the parents, with the same arithmetic as the two above.
  struct WorldTransform {
    Vec3 position;
    Vec3 scale;
  };
  WorldTransform worldTransform() const;
  void setWorldPosition(Vec3 position);

  // Whether taps can hit this object (its tap area is the unit square under its world scale).
  bool tappable() const { return tappable_; }
  // Set by the keyboard focus on the object it rings; scripts see it in `dump`.
  bool focused() const { return focused_; }
  void setFocused(bool focused) { focused_ = focused; }
  void setTappable(bool tappable) { tappable_ = tappable; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the routine's first step now; the rest follow in game time while this object is active.
  void startRoutine(Routine routine);

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  void detachFromParent();
  void stopRoutinesBelow();
  void markChanged() const;

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool tappable_ = false;
  bool focused_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localScale_ = kUnitScale;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tapgrid
