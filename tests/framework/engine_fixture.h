// A real engine with in-memory settings, recorded services and a fixed seed, for framework tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine.h"

namespace tapgrid::testing {

class EngineTest : public ::testing::Test {
 protected:
  // Registers the builder under `name` and makes it the running scene.
  Scene& startScene(SceneBuilder builder, const std::string& name = "Test") {
    engine.registerScene(name, std::move(builder));
    EXPECT_TRUE(engine.start(name));
    return *engine.scene();
  }

  // Taps the centre of the object, the way a player's finger would.
  GameObject* tapOn(const GameObject& object) {
    const Vec3 centre = object.worldPosition();
    return engine.tapAt(centre.x, centre.y);
  }

  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random{20240611u};
  Engine engine{settings, services, random};
};

}  // namespace tapgrid::testing
