// Escape goes back from every scene: repeated, it reaches the collection, which then quits.
#include <gtest/gtest.h>

#include "collection/collection.h"
#include "tests/support/game_fixture.h"

namespace tapgrid {
namespace {

// Starts the engine on each registered scene in turn and presses Escape until the collection
// shows, then once more to see the quit request arrive.
class EscapeTest : public testing::GameFixture {};

TEST_F(EscapeTest, EscapeRepeatedLeadsFromEverySceneToTheCollectionAndThenQuits) {
  for (const std::string& name : engine.sceneNames()) {
    SCOPED_TRACE(name);
    // The services are shared by all the scenes walked, so the quit asked for at the end of one
    // walk would fail the next.
    services.quitRequested = false;
    ASSERT_TRUE(engine.start(name));
    engine.advance(0.1);
    std::vector<std::string> path{name};
    // Six presses bound the walk, so two scenes that lead to each other fail the test instead of
    // hanging it.
    for (int step = 0; step < 6 && engine.sceneName() != kCollectionScene; ++step) {
      engine.keyPress("Escape");
      engine.advance(1.0);
      path.push_back(engine.sceneName());
      ASSERT_FALSE(services.quitRequested) << "quit on the way from " << name;
    }
    std::string walked;
    for (const std::string& scene : path) walked += scene + " ";
    ASSERT_EQ(engine.sceneName(), kCollectionScene) << walked;
    EXPECT_TRUE(engine.keyPress("Escape"));
    EXPECT_TRUE(services.quitRequested);
  }
}

}  // namespace
}  // namespace tapgrid
