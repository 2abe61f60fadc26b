// Scene objects and their hierarchy.
#include "platform/game_object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene.h"

namespace tapgrid {

// Keeps scene objects in a tree and answers where each one is and whether it is in play. Activity
// and world transforms are not cached: they are worked out from the parent chain at each call, so
// a change to a parent shows in its children at once. Changes that bring an object into play queue
// it with the scene for starting, and those that take it out cancel the routines of its whole
// subtree. Changes to activity, parent, transform or components also mark the scene changed.
Scene& Component::scene() const {
  return owner_->scene();
}
GameContext& Component::context() const {
  return owner_->scene().context();
}
// addComponent() constructs a component before attach() sets its owner, so the null test matters
// here; scene() and context() have none and need an attached component.
void Component::markChanged() const {
  if (owner_ != nullptr) owner_->markChanged();
}

GameObject::GameObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {}

// Frees the components, but leaves parent_ and children_ alone: they are plain pointers that own
// nothing.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // An object placed under a destroyed one is out of play with it.
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->activeSelf_ || object->destroyed_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  if (wasActive && !active) stopRoutinesBelow();
  // Switching on under an inactive parent changes only the flag, so nothing is queued.
  if (!wasActive && activeInHierarchy()) scene_->queueStart(*this);
  markChanged();
}

// Routines are keyed by object id, the same id startRoutine() passes.
void GameObject::stopRoutinesBelow() {
  scene_->engine().routines().cancelOwner(id_);
  for (GameObject* child : children_) child->stopRoutinesBelow();
}

void GameObject::setParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  for (const GameObject* up = parent; up != nullptr; up = up->parent_) {
    if (up == this) return;  // would make a cycle
  }
  const bool wasActive = activeInHierarchy();
  // Must come before parent_ is overwritten, since it finds the old sibling list through parent_.
  detachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  const bool isActive = activeInHierarchy();
  if (wasActive && !isActive) stopRoutinesBelow();
  if (!wasActive && isActive) scene_->queueStart(*this);
  markChanged();
}

void GameObject::detachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void GameObject::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  markChanged();
}

void GameObject::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  markChanged();
}

Vec3 GameObject::worldPosition() const {
  if (parent_ == nullptr) return localPosition_;
  const WorldTransform parent = parent_->worldTransform();
  // With a parent at x 10 and scale 2, a local x of 3 gives 10 + 2 * 3 = 16.
  return parent.position + parent.scale * localPosition_;
}

GameObject::WorldTransform GameObject::worldTransform() const {
  if (parent_ == nullptr) return {localPosition_, localScale_};
  const WorldTransform parent = parent_->worldTransform();
  return {parent.position + parent.scale * localPosition_, parent.scale * localScale_};
}

Vec3 GameObject::worldScale() const {
  if (parent_ == nullptr) return localScale_;
  return parent_->worldScale() * localScale_;
}

void GameObject::setWorldPosition(Vec3 position) {
  if (parent_ == nullptr) {
    setLocalPosition(position);
    return;
  }
  const Vec3 origin = parent_->worldPosition();
  const Vec3 scale = parent_->worldScale();
  // Inverts worldPosition(): (16 - 10) / 2 = 3. An axis the parent scales to zero has no inverse,
  // so its local value becomes 0.
  auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  const Vec3 offset = position - origin;
  setLocalPosition(
      {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(offset.z, scale.z)});
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy()) scene_->queueStart(*this);
  markChanged();
}

void GameObject::startRoutine(Routine routine) {
  // Like any engine, a routine can only run on an object that is in play.
  if (!activeInHierarchy()) return;
  Engine& engine = scene_->engine();
  engine.routines().start(id_, std::move(routine), engine.nowTicks());
}

void GameObject::markChanged() const {
  scene_->markChanged();
}

}  // namespace tapgrid
