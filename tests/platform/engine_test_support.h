// A real engine with in-memory settings, recorded services and a fixed seed, plus the
// small components the engine tests build their scenes from.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "tests/support/engine_fixture.h"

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

// Engine tests name their scene "Play" and keep a trace of starts and taps.
class EngineTest : public EngineFixture {
 protected:
  Scene& startScene(SceneBuilder builder, const std::string& name = "Play") {
    return EngineFixture::startScene(std::move(builder), name);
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

  std::vector<std::string> trace;
};

}  // namespace tapgrid::testing
