// Scene object ownership, look-ups, hit-testing and deferred starts.
#include "platform/scene.h"

#include <cmath>

#include "platform/engine.h"

namespace tapgrid {

// The engine is kept as a plain pointer and is used right up to the destructor, so it must outlive
// the scene.
Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameContext& Scene::context() const {
  return engine_->context();
}

Scene::~Scene() {
  // Routines point into components: the engine stops them before a scene ends,
  // and components must not see half-destroyed neighbours.
  engine_->routines().cancelAll();
  // The queue holds raw pointers into objects_, so it is emptied before anything they lead to goes
  // away. Components are then cleared object by object while all the objects themselves still
  // exist.
  pendingStarts_.clear();
  for (auto& object : objects_) object->components_.clear();
}

// A null parent makes a root. The start is only queued, so components added after this returns are
// still started by the next runPendingStarts.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, engine_->newObjectId(), std::move(name)));
  GameObject& object = *objects_.back();
  if (parent != nullptr) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
  }
  if (object.activeInHierarchy()) queueStart(object);
  markChanged();
  return object;
}

// The position is set after the template has run, so it wins over one the template gave the object
// itself. An empty template yields a bare object.
GameObject& Scene::instantiate(const Template& objectTemplate, Vec3 worldPosition,
                               GameObject* parent) {
  GameObject& object = createObject({}, parent);
  if (objectTemplate) objectTemplate(object);
  object.setWorldPosition(worldPosition);
  return object;
}

// Only marks and unlinks: the objects stay in objects_, so pointers in pendingStarts_ and index
// loops over objects_ stay valid. A second call on the same object does nothing.
void Scene::destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.stopRoutinesBelow();
  object.detachFromParent();
  // Each descendant gets its own flag, because find tests only the object it looks at, not its
  // parents.
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* doomed = stack.back();
    stack.pop_back();
    doomed->destroyed_ = true;
    for (GameObject* child : doomed->children_) stack.push_back(child);
  }
  markChanged();
}

std::vector<GameObject*> Scene::findWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->tag() == tag && object->activeInHierarchy()) found.push_back(object.get());
  }
  return found;
}

GameObject* Scene::findFirstWithTag(const std::string& tag) const {
  for (const auto& object : objects_) {
    if (object->tag() == tag && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

GameObject* Scene::find(const std::string& name) const {
  for (const auto& object : objects_) {
    if (object->name() == name && !object->destroyed()) return object.get();
  }
  return nullptr;
}

// The edges count as inside: x from about -8.89 to 8.89, y from -5 to 5.
bool Scene::insideView(float x, float y) {
  return std::fabs(x) <= kSceneWidth * 0.5f && std::fabs(y) <= kSceneHeight * 0.5f;
}

bool Scene::onOutput(float x, float y) const {
  const SceneRect shown = engine_->viewport().visible();
  return std::fabs(x - shown.centreX) <= shown.width * 0.5f &&
         std::fabs(y - shown.centreY) <= shown.height * 0.5f;
}

void Scene::viewChanged() {
  // Index loops: a component may place, and so touch, other objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (object.destroyed() || !object.activeInHierarchy()) continue;
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
      object.components_[c]->onViewChanged();
    }
  }
}

GameObject* Scene::hitTest(float x, float y) const {
  if (!onOutput(x, y)) return nullptr;
  GameObject* best = nullptr;
  float bestZ = 0.0f;
  for (const auto& object : objects_) {
    if (!object->tappable() || !object->activeInHierarchy()) continue;
    const Vec3 centre = object->worldPosition();
    const Vec3 scale = object->worldScale();
    // The scale is the full size of an unrotated box, so half of it lies on each side: centre 2
    // and scale 3 cover 0.5 to 3.5. The absolute value keeps a mirrored object, with negative
    // scale, tappable.
    if (std::fabs(x - centre.x) > std::fabs(scale.x) * 0.5f) continue;
    if (std::fabs(y - centre.y) > std::fabs(scale.y) * 0.5f) continue;
    // Later-created objects win ties, so compare with <=.
    if (best == nullptr || centre.z <= bestZ) {
      best = object.get();
      bestZ = centre.z;
    }
  }
  return best;
}

void Scene::queueStart(GameObject& object) {
  pendingStarts_.push_back(&object);
}

// Runs until the queue is empty, so active objects created by a start() are started in the same
// call.
void Scene::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    GameObject* object = pendingStarts_.front();
    pendingStarts_.pop_front();
    if (!object->activeInHierarchy()) continue;  // starts again when shown
    // An object shown for the first time starts its whole subtree, parents first.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.started_) continue;
      // Set before the call, so a component starts once even if its object is queued again. The
      // index loop allows start() to add components.
      component.started_ = true;
      component.start();
      if (!object->activeInHierarchy()) break;
    }
    // Children join the back of the queue: with A and B waiting and C under A, the order is A, B,
    // C. A child that was also queued when created is met twice, and started_ makes the second
    // visit harmless.
    for (GameObject* child : object->children_) {
      if (child->activeInHierarchy()) pendingStarts_.push_back(child);
    }
  }
}

void Scene::markChanged() {
  engine_->markChanged();
}

}  // namespace tapgrid
