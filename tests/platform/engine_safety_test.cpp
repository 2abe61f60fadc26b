// Code running inside an event can never free the scene it runs in, nor set the clock back.
// Before these guards each case below was a use after free under AddressSanitizer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "tests/platform/engine_test_support.h"

namespace tapgrid {
namespace {

using testing::EngineTest;

// Holds the whole engine, as no game component can: the worst a caller could do.
class StartsOnStart final : public Component {
 public:
  StartsOnStart(Engine& engine, std::vector<std::string>& trace) : engine_(engine), trace_(trace) {}
  void start() override {
    engine_.start("Next");
    trace_.push_back("after start in " + scene().name());
  }

 private:
  Engine& engine_;
  std::vector<std::string>& trace_;
};

class Waits final : public Component {
 public:
  Waits(Engine& engine, std::vector<std::string>& trace) : engine_(engine), trace_(trace) {}
  void start() override { gameObject().startRoutine(run()); }

 private:
  Routine run() {
    co_await wait(0.5f);
    engine_.start("Next");
    trace_.push_back("routine goes on in " + scene().name());
    engine_.advance(10.0);
  }
  Engine& engine_;
  std::vector<std::string>& trace_;
};

// A start() that taps an object whose tap loads a scene.
class TapsOnStart final : public Component {
 public:
  explicit TapsOnStart(std::vector<std::string>& trace) : trace_(trace) {}
  void start() override {
    context().tapObject(*scene().find("Load"));
    trace_.push_back("start goes on in " + scene().name());
  }

 private:
  std::vector<std::string>& trace_;
};

// Loads its own scene again from every start: a loop no event would ever leave.
class ReloadsOnStart final : public Component {
 public:
  void start() override { context().loadScene(scene().name()); }
};

class EngineSafetyTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.registerScene("Next", [this](Scene& scene) {
      scene.createObject("NextObject").addComponent<testing::Recorder>(trace);
    });
  }
};

TEST_F(EngineSafetyTest, AStartThatReloadsItsSceneForeverIsStoppedWithOneLine) {
  engine.registerScene(
      "Loop", [](Scene& scene) { scene.createObject("Reloader").addComponent<ReloadsOnStart>(); });
  const std::uint64_t before = engine.sceneLoads();
  EXPECT_TRUE(engine.start("Loop"));
  EXPECT_EQ(engine.sceneName(), "Loop");
  // The first build, then 64 reloads in the same step, and no more.
  EXPECT_EQ(engine.sceneLoads() - before, 65u);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0], "too many scene loads in one step; staying in \"Loop\"");
  // The next event starts a fresh count; the scene still works.
  engine.advance(0.1);
  EXPECT_EQ(engine.sceneName(), "Loop");
}

TEST_F(EngineSafetyTest, StartingASceneFromATapWaitsForTheTapToEnd) {
  startScene([this](Scene& scene) {
    addButton(scene, "Start", {}, [this](GameObject& self) {
      engine.start("Next");
      trace.push_back("tap goes on in " + self.scene().name());
    });
  });
  ASSERT_TRUE(engine.tapAt(0.0f, 0.0f));
  EXPECT_EQ(trace, (std::vector<std::string>{"tap goes on in Play", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
}

TEST_F(EngineSafetyTest, StartingASceneFromAStartWaitsForTheStartsToEnd) {
  startScene([this](Scene& scene) {
    scene.createObject("Starter").addComponent<StartsOnStart>(engine, trace);
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"after start in Play", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
}

TEST_F(EngineSafetyTest, StartingASceneFromARoutineWaitsForTheStepToEnd) {
  startScene(
      [this](Scene& scene) { scene.createObject("Waiter").addComponent<Waits>(engine, trace); });
  engine.advance(1.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"routine goes on in Play", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
  // The routine's own advance was refused: the clock moved by the outer second only.
  EXPECT_DOUBLE_EQ(engine.now(), 1.0);
}

TEST_F(EngineSafetyTest, ATapMadeByAStartLoadsItsSceneAfterTheStarts) {
  startScene([this](Scene& scene) {
    addButton(scene, "Load", {},
              [](GameObject& self) { self.scene().context().loadScene("Next"); });
    scene.createObject("Tapper").addComponent<TapsOnStart>(trace);
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"start goes on in Play", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
}

TEST_F(EngineSafetyTest, ATapThatReplacesTheSceneLeavesNothingToDangle) {
  startScene([](Scene& scene) {
    addButton(scene, "Load", {},
              [](GameObject& self) { self.scene().context().loadScene("Next"); });
  });
  EXPECT_TRUE(engine.tapAt(0.0f, 0.0f));
  EXPECT_EQ(engine.sceneName(), "Next");
  EXPECT_FALSE(engine.tapAt(0.0f, 0.0f));
}

}  // namespace
}  // namespace tapgrid
