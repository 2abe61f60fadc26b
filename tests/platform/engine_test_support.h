// A real engine with in-memory settings, recorded services and a fixed seed, plus the
// small components the engine tests build their scenes from.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace tapgrid::testing {

// Writes "<object>.start" and "<object>.tap" into a shared trace.
class Recorder final : public Component {
 public:
  explicit Recorder(std::vector<std::string>& trace) : trace_(trace) {}
  void start() override { trace_.push_back(gameObject().name() + ".start"); }
  void onTap() override { trace_.push_back(gameObject().name() + ".tap"); }

 private:
  std::vector<std::string>& trace_;
};

// Runs whatever the test hands it when the object is tapped.
class TapAction final : public Component {
 public:
  explicit TapAction(std::function<void(GameObject&)> action) : action_(std::move(action)) {}
  void onTap() override { action_(gameObject()); }

 private:
  std::function<void(GameObject&)> action_;
};

class EngineTest : public ::testing::Test {
 protected:
  // Registers the builder under `name` and makes it the running scene.
  Scene& startScene(SceneBuilder builder, const std::string& name = "Play") {
    engine.registerScene(name, std::move(builder));
    EXPECT_TRUE(engine.start(name));
    return *engine.scene();
  }

  GameObject& object(const std::string& name) const {
    GameObject* found = engine.scene()->find(name);
    if (found == nullptr) ADD_FAILURE() << "no object " << name;
    return *found;
  }

  // A tappable object at the given place that runs `action` inside a real tap.
  static GameObject& addButton(Scene& scene, const std::string& name, Vec3 position,
                               std::function<void(GameObject&)> action) {
    GameObject& button = scene.createObject(name);
    button.setLocalPosition(position);
    button.setTappable(true);
    button.addComponent<TapAction>(std::move(action));
    return button;
  }

  GameObject* tapOn(const GameObject& target) {
    const Vec3 centre = target.worldPosition();
    return engine.tapAt(centre.x, centre.y);
  }

  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random{20240611u};
  Engine engine{settings, services, random};
  std::vector<std::string> trace;
};

}  // namespace tapgrid::testing
