// The engine's own invariants.
#include "framework/engine_invariants.h"

#include <map>

#include "framework/press_animation.h"

namespace tapgrid {

namespace {

// An unnamed object is reported by its id, so the message still points to one object.
std::string describe(const GameObject& object) {
  if (object.name().empty()) return joined({"object #", std::to_string(object.id())});
  return joined({"\"", object.name(), "\""});
}

std::string describe(Vec3 v) {
  return joined(
      {"(", std::to_string(v.x), ", ", std::to_string(v.y), ", ", std::to_string(v.z), ")"});
}

void checkRestScales(const Scene& scene, std::vector<std::string>& broken) {
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    for (const auto& component : object->components()) {
      const auto* tappable = dynamic_cast<const Tappable*>(component.get());
      // Passes over an object whose press is still running, as it may be off its resting scale
      // then, and one that has no resting scale recorded.
      if (tappable == nullptr || tappable->pressesInFlight() != 0 || !tappable->restScale())
        continue;
      // Compared without a tolerance: a press has to put back the very value it started from, not
      // one near it.
      if (object->localScale() != *tappable->restScale()) {
        broken.push_back(
            joined({describe(*object), " rests at scale ", describe(object->localScale()),
                    " instead of ", describe(*tappable->restScale())}));
      }
    }
  }
}

void checkRoutineOwners(const Engine& engine, const Scene& scene,
                        std::vector<std::string>& broken) {
  // Routine owners are plain ids, so the objects are indexed by id first; an owner that has left
  // the scene is then reported without following a pointer to it.
  std::map<std::uint64_t, const GameObject*> byId;
  for (const auto& object : scene.objects()) byId.emplace(object->id(), object.get());
  for (const auto owner : engine.routines().owners()) {
    const auto found = byId.find(owner);
    if (found == byId.end()) {
      broken.push_back(joined({"a routine of object #", std::to_string(owner),
                               ", which is not in the scene, is still waiting"}));
    } else if (!found->second->activeInHierarchy()) {
      broken.push_back(joined(
          {"a routine of ", describe(*found->second), ", which is out of play, is still waiting"}));
    }
  }
}

}  // namespace

std::vector<std::string> checkEngineInvariants(const Engine& engine) {
  std::vector<std::string> broken;
  const Scene* scene = engine.scene();
  // The other rules need a scene, so this line is then the whole report. In the end an empty list
  // means that every rule held.
  if (scene == nullptr) {
    broken.push_back("no scene is running");
    return broken;
  }
  if (!engine.hasScene(scene->name())) {
    broken.push_back(joined({"the scene \"", scene->name(), "\" is not a registered one"}));
  }
  checkRestScales(*scene, broken);
  checkRoutineOwners(engine, *scene, broken);
  return broken;
}

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  // The views are copied into the text during the call, so temporaries such as std::to_string
  // results live long enough.
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace tapgrid
