// Timed routines on the real engine clock: first step at once, exact due times, order,
// and frames destroyed (never resumed) when their object or scene goes away.
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_test_support.h"

namespace tapgrid {
namespace {

struct Step {
  std::string label;
  double time;
  // Compares times exactly. Tests whose expected times come from sums use EXPECT_DOUBLE_EQ on each
  // step instead.
  friend bool operator==(const Step&, const Step&) = default;
};

void PrintTo(const Step& step, std::ostream* out) {
  *out << step.label << "@" << step.time;
}

// Lives in the coroutine frame: counts how often a frame was destroyed.
class FrameProbe {
 public:
  explicit FrameProbe(int& destroyed) : destroyed_(destroyed) {}
  // Not copyable, because a copy would be destroyed as well and count one frame twice.
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;
  ~FrameProbe() { ++destroyed_; }

 private:
  int& destroyed_;
};

class RoutineTest : public testing::EngineTest {
 protected:
  // Logs "<name><i>" with the game time at every step, waiting waits[i] after step i.
  Routine steps(std::string name, std::vector<float> waits) {
    // The probe is built when the body starts and dies with the frame, whether the routine ran to
    // its end or was stopped at a wait. A routine whose first step never runs is therefore not
    // counted.
    const FrameProbe probe(framesDestroyed);
    log.push_back({name + "0", engine.now()});
    for (std::size_t i = 0; i < waits.size(); ++i) {
      co_await wait(waits[i]);
      log.push_back({name + std::to_string(i + 1), engine.now()});
    }
  }

  // Runs `last` as the final step, after one wait.
  Routine endingWith(std::function<void()> last) {
    // The action is a by-value parameter, so it is kept in the frame and still exists after the
    // wait. The entry logged after it shows that the step ran on to its end, whatever the action
    // did to the object or scene.
    const FrameProbe probe(framesDestroyed);
    log.push_back({"first", engine.now()});
    co_await wait(0.1f);
    last();
    log.push_back({"last", engine.now()});
  }

  Routine hidesItselfThenWaits(GameObject& self) {
    const FrameProbe probe(framesDestroyed);
    co_await wait(0.1f);
    // Hiding the object does not cut the running step short: "hidden" is still logged, and only
    // the resume after the next wait is lost.
    self.setActive(false);
    log.push_back({"hidden", engine.now()});
    co_await wait(0.1f);
    log.push_back({"never", engine.now()});
  }

  // Runner sits under Parent so that a stop can also reach it from above. Bystander is unrelated
  // and shows that other routines keep going. "Other" is registered but entered only by the tests
  // that load it.
  void startPlainScene() {
    engine.registerScene("Other", [](Scene& scene) { scene.createObject("OtherObject"); });
    startScene([](Scene& scene) {
      GameObject& parent = scene.createObject("Parent");
      scene.createObject("Runner", &parent);
      scene.createObject("Bystander");
    });
  }

  std::vector<Step> log;
  int framesDestroyed = 0;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndTheNextExactlyAtItsDueTime) {
  startPlainScene();
  engine.advance(0.5);
  object("Runner").startRoutine(steps("a", {0.2f, 0.1f}));
  EXPECT_EQ(log, (std::vector<Step>{{"a0", 0.5}}));

  // The clock reaches 0.69, just before the due time 0.7. The next 0.01 lands exactly on it, and a
  // step due at the very end of an advance must run.
  engine.advance(0.19);
  EXPECT_EQ(log.size(), 1u);
  engine.advance(0.01);
  ASSERT_EQ(log.size(), 2u);
  // 0.2f is about 0.200000003 as a double, so this holds only if the wait is rounded to the
  // clock's tick.
  EXPECT_DOUBLE_EQ(log[1].time, 0.7);

  engine.advance(0.09);
  EXPECT_EQ(log.size(), 2u);
  // This advance passes the due time: the step sees 0.8, although the clock ends at 0.81.
  engine.advance(0.02);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_DOUBLE_EQ(log[2].time, 0.8);
  EXPECT_DOUBLE_EQ(engine.now(), 0.81);
  EXPECT_EQ(framesDestroyed, 1);
  // A finished routine leaves the engine's list at once, not at the next advance.
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, RoutinesDueInOneAdvanceRunInDueOrderEachAtItsOwnTime) {
  startPlainScene();
  object("Runner").startRoutine(steps("a", {0.3f}));
  object("Bystander").startRoutine(steps("b", {0.1f, 0.2f}));
  object("Parent").startRoutine(steps("c", {0.3f, 0.05f}));
  // Started last but due first, so due time goes before start order.
  object("Runner").startRoutine(steps("d", {0.05f}));
  engine.advance(1.0);
  // 0.1 + 0.2 ties with 0.3: ties keep start order (a, b, c).
  const std::vector<Step> expected{{"a0", 0},    {"b0", 0},   {"c0", 0},   {"d0", 0},
                                   {"d1", 0.05}, {"b1", 0.1}, {"a1", 0.3}, {"b2", 0.3},
                                   {"c1", 0.3},  {"c2", 0.35}};
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log[i].label, expected[i].label) << "step " << i;
    EXPECT_DOUBLE_EQ(log[i].time, expected[i].time) << log[i].label;
  }
  EXPECT_DOUBLE_EQ(engine.now(), 1.0);
}

TEST_F(RoutineTest, RoutineStartedInsideAStepRunsItsFirstStepAtThatTime) {
  startPlainScene();
  object("Runner").startRoutine(
      endingWith([this] { object("Bystander").startRoutine(steps("inner", {0.25f})); }));
  engine.advance(1.0);
  // inner0 comes before last because startRoutine runs the first step before it returns. The inner
  // wait counts from 0.1, which makes 0.35.
  const std::vector<Step> expected{{"first", 0}, {"inner0", 0.1}, {"last", 0.1}, {"inner1", 0.35}};
  EXPECT_EQ(log, expected);
}

// The routine never got to run its body, so the proof its frame went is a parameter copy.
Routine holding(std::shared_ptr<int> token, std::vector<Step>& log) {
  log.push_back({"ran", 0});
  co_await wait(0.1f);
  log.push_back({"ran again", 0});
  ++*token;
}

TEST_F(RoutineTest, RoutineStartedOnAnInactiveObjectDoesNothing) {
  startPlainScene();
  // Hiding the parent is enough: Runner itself is never switched off, but counts as inactive
  // beneath it.
  object("Parent").setActive(false);
  const auto token = std::make_shared<int>(0);
  object("Runner").startRoutine(holding(token, log));
  // The frame's copy of the token would raise the count to 2, so 1 proves that the frame is gone
  // before startRoutine returns.
  EXPECT_EQ(token.use_count(), 1) << "the frame was destroyed at once";
  engine.advance(1.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.routines().size(), 0u);
}

struct StopCase {
  std::string what;
  std::function<void(GameObject& runner)> stop;
};
void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.what;
}

// RoutineTest is already a fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// The stop happens inside a real tap, as it would in a game.
TEST_P(RoutineStopTest, RemainingStepsNeverRunAndTheFrameIsDestroyed) {
  startPlainScene();
  GameObject& runner = object("Runner");
  runner.startRoutine(steps("a", {0.1f, 0.1f, 0.1f}));
  object("Bystander").startRoutine(steps("b", {0.1f, 0.1f, 0.1f}));
  addButton(*engine.scene(), "Stop", {5, 0, 0},
            [&runner](GameObject&) { GetParam().stop(runner); });
  // Both routines have run their step at 0.1 and wait for 0.2, so the tap at 0.15 stops one that
  // is suspended halfway.
  engine.advance(0.15);
  tapOn(object("Stop"));
  // Only the LoadScene case leaves "Play". It takes the bystander's frame along, so two frames go
  // with the tap instead of one.
  const bool sceneChanged = engine.sceneName() != "Play";
  EXPECT_EQ(framesDestroyed, sceneChanged ? 2 : 1) << "frames go at once, with the tap";
  engine.advance(1.0);

  std::vector<std::string> runnerSteps;
  for (const Step& step : log) {
    if (step.label[0] == 'a') runnerSteps.push_back(step.label);
  }
  EXPECT_EQ(runnerSteps, (std::vector<std::string>{"a0", "a1"}));
  // By the tap a0, b0, a1 and b1 are logged, which makes 4. If the scene stays, b2 and b3 bring it
  // to 6.
  EXPECT_EQ(log.size(), sceneChanged ? 4u : 6u) << "the bystander runs on unless the scene went";
  // Two in every case: the bystander's frame goes either with its scene or by running to its end.
  EXPECT_EQ(framesDestroyed, 2);
  EXPECT_EQ(engine.routines().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    ::testing::Values(
        StopCase{"DeactivateOwner", [](GameObject& runner) { runner.setActive(false); }},
        StopCase{"DeactivateParent", [](GameObject& runner) { runner.parent()->setActive(false); }},
        StopCase{"DestroyOwner", [](GameObject& runner) { runner.scene().destroy(runner); }},
        StopCase{"DestroyParent",
                 [](GameObject& runner) { runner.scene().destroy(*runner.parent()); }},
        StopCase{"MoveUnderHiddenParent",
                 [](GameObject& runner) {
                   GameObject& hidden = runner.scene().createObject("HiddenParent");
                   // Hidden before the move, so it is the change of parent that makes the runner
                   // inactive.
                   hidden.setActive(false);
                   runner.setParent(&hidden);
                 }},
        StopCase{"LoadScene",
                 [](GameObject& runner) { runner.scene().context().loadScene("Other"); }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.what; });

TEST_F(RoutineTest, ReshownObjectDoesNotResumeItsStoppedRoutine) {
  startPlainScene();
  object("Runner").startRoutine(steps("a", {0.1f, 0.1f}));
  // Off and on again with no advance in between: the routine must be dropped when the object is
  // hidden, not at its next due time.
  object("Runner").setActive(false);
  object("Runner").setActive(true);
  engine.advance(1.0);
  EXPECT_EQ(log, (std::vector<Step>{{"a0", 0}}));
  EXPECT_EQ(framesDestroyed, 1);
}

// The scene's name after the act is part of each case. "ReloadSameScene" ends in "Play" again, so
// there the log and the frame count carry the proof.
struct LastStepCase {
  std::string what;
  std::function<void(GameObject& runner)> act;
  std::string sceneAfter;
};
void PrintTo(const LastStepCase& c, std::ostream* out) {
  *out << c.what;
}

class RoutineLastStepTest : public RoutineTest,
                            public ::testing::WithParamInterface<LastStepCase> {};

TEST_P(RoutineLastStepTest, StoppingItsOwnObjectOrSceneInTheLastStepIsSafe) {
  startPlainScene();
  GameObject& runner = object("Runner");
  // The act runs inside the runner's own frame and may destroy the runner. After it the routine
  // touches only the fixture's log and engine, not the object.
  runner.startRoutine(endingWith([&runner] { GetParam().act(runner); }));
  engine.advance(0.1);
  EXPECT_EQ(log, (std::vector<Step>{{"first", 0}, {"last", 0.1}})) << "the running step finishes";
  // Exactly one: the frame must outlive its running step and then go once, not a second time for
  // having been stopped.
  EXPECT_EQ(framesDestroyed, 1);
  EXPECT_EQ(engine.routines().size(), 0u);
  EXPECT_EQ(engine.sceneName(), GetParam().sceneAfter);
}

INSTANTIATE_TEST_SUITE_P(
    LastSteps, RoutineLastStepTest,
    ::testing::Values(
        LastStepCase{"Deactivate", [](GameObject& runner) { runner.setActive(false); }, "Play"},
        LastStepCase{"Destroy", [](GameObject& runner) { runner.scene().destroy(runner); }, "Play"},
        LastStepCase{"LoadScene",
                     [](GameObject& runner) { runner.scene().context().loadScene("Other"); },
                     "Other"},
        LastStepCase{"ReloadSameScene",
                     [](GameObject& runner) { runner.scene().context().loadScene("Play"); },
                     "Play"}),
    [](const ::testing::TestParamInfo<LastStepCase>& info) { return info.param.what; });

TEST_F(RoutineTest, StepThatHidesItsOwnObjectIsNeverResumedAfterwards) {
  startPlainScene();
  GameObject& runner = object("Runner");
  runner.startRoutine(steps("a", {0.1f, 0.1f}));
  runner.startRoutine(hidesItselfThenWaits(runner));
  engine.advance(1.0);
  // a was started first, so a1 runs before the hiding step at the same time. Hiding the runner
  // then drops both of its routines, and a2 at 0.2 never comes.
  const std::vector<Step> expected{{"a0", 0}, {"a1", 0.1}, {"hidden", 0.1}};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(framesDestroyed, 2);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, SceneLoadFromAStepWaitsUntilTheStepEnds) {
  startPlainScene();
  Scene* play = engine.scene();
  // play is a plain pointer, usable after loadScene only because the old scene stays until this
  // step has ended. The checks inside the step prove just that.
  object("Runner").startRoutine(endingWith([this, play] {
    engine.loadScene("Other");
    EXPECT_EQ(engine.scene(), play);
    EXPECT_NE(play->find("Bystander"), nullptr);
  }));
  object("Bystander").startRoutine(steps("b", {0.1f}));
  engine.advance(0.2);
  EXPECT_EQ(engine.sceneName(), "Other");
  // The bystander was due at the same time but after the loading step: it never ran.
  const std::vector<Step> expected{{"first", 0}, {"b0", 0}, {"last", 0.1}};
  EXPECT_EQ(log, expected);
  // One frame ran to its end, and the other was destroyed by the load while still waiting.
  EXPECT_EQ(framesDestroyed, 2);
}

TEST_F(RoutineTest, WaitsOfZeroOrLessOrNotANumberResumeOneTickLater) {
  startPlainScene();
  object("Runner").startRoutine(steps("a", {0.0f, -1.0f, std::nanf("")}));
  // An advance of zero leaves the clock at 0, and the resume is due one tick later, so nothing may
  // run yet.
  engine.advance(0.0);
  EXPECT_EQ(log, (std::vector<Step>{{"a0", 0}}));
  engine.advance(0.001);
  // A tick is one microsecond. Zero, negative and NaN waits each count as one tick, so the three
  // steps follow at 1, 2 and 3 microseconds.
  EXPECT_EQ(log, (std::vector<Step>{{"a0", 0}, {"a1", 1e-6}, {"a2", 2e-6}, {"a3", 3e-6}}));
}

TEST_F(RoutineTest, RoutinePollingWithZeroWaitsDoesNotHangAnAdvance) {
  startPlainScene();
  int polls = 0;
  // The counter is a parameter because parameters are kept in the coroutine frame. Captures stay
  // in the lambda object and would dangle if it died before the routine.
  auto poll = [](int& count) -> Routine {
    for (;;) {
      ++count;
      co_await wait(0.0f);
    }
  };
  object("Runner").startRoutine(poll(polls));
  engine.advance(0.01);
  // 0.01 seconds are 10000 ticks. Since every zero wait moves on by one tick, the advance ends
  // even though the loop never does.
  EXPECT_EQ(polls, 10001);  // the first step, then one per microsecond
}

}  // namespace
}  // namespace tapgrid
