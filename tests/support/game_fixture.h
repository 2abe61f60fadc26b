// The engine with every game of the collection registered, and the taps and reads that
// every game's scene tests make by object name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "collection/collection.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid::testing {

class GameFixture : public EngineFixture {
 protected:
  GameFixture() { EXPECT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }

  static std::string cellName(int row, int column) {
    return "Cell_" + std::to_string(row) + "_" + std::to_string(column);
  }

  // Taps the centre of the named object; the object must be the one hit.
  void tap(const std::string& name) {
    GameObject& target = object(name);
    const Vec3 centre = target.worldPosition();
    EXPECT_EQ(engine.scene()->hitTest(centre.x, centre.y), &target)
        << name << " is covered or inactive";
    engine.tapAt(centre.x, centre.y);
  }
  // A tap and its whole press: most presses act 0.2 s after the tap.
  void tapAndWait(const std::string& name, double seconds = 0.2) {
    tap(name);
    engine.advance(seconds);
  }

  std::string label(const std::string& name) const {
    return object(name).getComponent<TextLabel>()->text();
  }
  bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
};

}  // namespace tapgrid::testing
