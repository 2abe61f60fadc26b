// The headless test driver every test builds on: the real engine with in-memory settings,
// recorded services, a fixed seed and its manual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace tapgrid::testing {

class EngineFixture : public ::testing::Test {
 protected:
  // Registers the builder under `name` and makes it the running scene.
  Scene& startScene(SceneBuilder builder, const std::string& name = "Test") {
    engine.registerScene(name, std::move(builder));
    EXPECT_TRUE(engine.start(name));
    return *engine.scene();
  }

  // The live object of that name; a missing one ends the test at once.
  GameObject& object(const std::string& name) const {
    GameObject* found = engine.scene() != nullptr ? engine.scene()->find(name) : nullptr;
    if (found == nullptr) {
      ADD_FAILURE() << "no object " << name;
      std::abort();
    }
    return *found;
  }

  // Taps the centre of the object, the way a player's finger would; true when it hit something.
  bool tapOn(const GameObject& target) {
    const Vec3 centre = target.worldPosition();
    return engine.tapAt(centre.x, centre.y);
  }

  // Every material and picture drawn is registered, so nothing is drawn blank.
  void expectEveryLookKnown() const {
    for (const DrawItem& item : engine.drawList()) {
      if (const auto* shape = std::get_if<DrawShape>(&item)) {
        EXPECT_NE(engine.looks().material(shape->material), nullptr) << shape->material;
      } else if (const auto* picture = std::get_if<DrawPicture>(&item)) {
        EXPECT_NE(engine.looks().picture(picture->picture), nullptr) << picture->picture;
      }
    }
  }

  MemorySettingsStore settings;
  MemorySettingsStore savedGames;  // the games in progress, kept apart from the settings
  RecordingServices services;
  RandomSource random{20240611u};
  Engine engine{settings, savedGames, services, random};
};

}  // namespace tapgrid::testing
