// What every scene of the collection shows: presses that can be seen, and texts and marks
// that stand out from what they are drawn on.
#include <gtest/gtest.h>

#include <string>

#include "collection/collection.h"
#include "framework/press_animation.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

class SceneLooksTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }
};

// The pressed look is drawn on the object's own shape: a button, key or cell without one
// would show its press only as a shrink of a few per cent.
TEST_F(SceneLooksTest, EveryTappableHasAShapeToShowItsPressOn) {
  for (const std::string& name : engine.sceneNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.start(name));
    for (const auto& object : engine.scene()->objects()) {
      if (object->getComponent<Tappable>() == nullptr) continue;
      const auto* slot = object->getComponent<MaterialSlot>();
      EXPECT_TRUE(slot != nullptr && !slot->material().empty()) << object->name();
    }
  }
}

}  // namespace
}  // namespace tapgrid
