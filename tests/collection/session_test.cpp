// A run as any front end starts it: the first scene by game, by name or by default, calm
// errors for names that are not there, repeatable deals, and start-up routines settled.
#include "collection/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/collection.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Builds sessions on in-memory settings and checks which scene they open, what they report on
// failure, and how they settle and leave. The parameterised cases feed an Opening to the session
// and compare the returned error and the scene reached. Later tests start coroutines on a scene
// object, let settleStartup move game time forward, and read back flags, tick counts and the
// clock. The last test presses Exit after different openings, so the session's choice of opening
// decides between returning and quitting.
struct OpeningCase {
  std::string what;
  Opening opening;
  std::string scene;  // opened, when `error` is empty
  std::string error;
};
// GoogleTest finds this by argument lookup when it prints a parameter; without it the case would
// appear as a dump of bytes.
void PrintTo(const OpeningCase& c, std::ostream* out) {
  *out << c.what;
}

class SessionOpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(SessionOpeningTest, OpensWhatIsAskedForOrSaysWhy) {
  const OpeningCase& c = GetParam();
  // Declared before the session, so it is destroyed after it.
  RecordingServices services;
  Session session(std::make_unique<MemorySettingsStore>(), services, 1u);
  EXPECT_TRUE(session.registrationProblems().empty());
  // An empty string means success. On failure the scene name stays empty too, so a bad name does
  // not fall back to the collection.
  EXPECT_EQ(session.open(c.opening), c.error);
  EXPECT_EQ(session.engine().sceneName(), c.scene);
}

// The names returned by the lambda become part of the test names, so they must be unique and hold
// only letters, digits or underscores. When both a game and a scene are given, the game wins.
INSTANTIATE_TEST_SUITE_P(
    Openings, SessionOpeningTest,
    ::testing::Values(
        OpeningCase{"Default", {}, kCollectionScene, ""},
        OpeningCase{"Game", {"sudoku", std::nullopt}, "SudokuLanding", ""},
        OpeningCase{"Scene", {std::nullopt, "SudokuScene"}, "SudokuScene", ""},
        OpeningCase{"GameBeforeScene", {"sudoku", "Sudoku_HowToPlay"}, "SudokuLanding", ""},
        OpeningCase{"UnknownGame",
                    {"chess", std::nullopt},
                    "",
                    "the game \"chess\" is not part of this build yet"},
        OpeningCase{"UnknownScene", {std::nullopt, "Nowhere"}, "", "unknown scene \"Nowhere\""},
        OpeningCase{"EmptySceneName", {std::nullopt, ""}, "", "unknown scene \"\""},
        // A name from the command line cannot break the line or command the terminal.
        OpeningCase{"SceneNameWithControlCharacters",
                    {std::nullopt, "No\nwhere\x1b[2J"},
                    "",
                    "unknown scene \"No\\nwhere\\x1b[2J\""}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.what; });

TEST(SessionTest, RunsOnTheStoreItIsGivenAndItsSeedRepeatsTheDeals) {
  RecordingServices services;
  auto store = std::make_unique<MemorySettingsStore>(SettingMap{{"SudokuLevel", 4}});
  // Taken before the move, which leaves `store` null. The address stays good while the first
  // session owns the store.
  SettingsStore* given = store.get();
  Session first(std::move(store), services, 77u);
  Session second(std::make_unique<MemorySettingsStore>(), services, 77u);
  EXPECT_EQ(&first.engine().settings(), given);
  EXPECT_EQ(first.engine().settings().getInt("SudokuLevel", 0), 4);
  // The two sessions start from different settings but the same seed, 77, and are drawn from in
  // turn. Eight equal draws from so wide a range show that the seed alone decides them.
  std::vector<int> a;
  std::vector<int> b;
  for (int i = 0; i < 8; ++i) {
    a.push_back(first.engine().random().range(0, 1000000));
    b.push_back(second.engine().random().range(0, 1000000));
  }
  EXPECT_EQ(a, b);
}

// Routine parameters are values: the frame may outlive the caller's locals.
Routine setAfter(float seconds, bool* done) {
  co_await wait(seconds);
  *done = true;
}

Routine tickEvery(float seconds, int count, int* ticks) {
  // The tick is counted before the wait, so the first comes at once and the last is still followed
  // by a full wait.
  for (int i = 0; i < count; ++i) {
    ++*ticks;
    co_await wait(seconds);
  }
}

class SettleStartupTest : public testing::EngineFixture {
 protected:
  // Each call starts a fresh scene, so a test calls it once and keeps the reference for all its
  // routines.
  GameObject& runner() {
    startScene([](Scene& scene) { scene.createObject("Runner"); });
    return object("Runner");
  }
};

TEST_F(SettleStartupTest, RunsWhatIsDueWithinASecondAndLeavesLaterRoutinesWaiting) {
  bool soon = false;
  bool later = false;
  GameObject& holder = runner();
  holder.startRoutine(setAfter(0.5f, &soon));
  holder.startRoutine(setAfter(2.0f, &later));
  settleStartup(engine);
  EXPECT_TRUE(soon);
  EXPECT_FALSE(later);
  // The clock stops at the last routine run, not at the end of the one-second window: from 0.5 the
  // next deadline, 2.0, is 1.5 seconds away.
  EXPECT_DOUBLE_EQ(engine.now(), 0.5);
}

TEST_F(SettleStartupTest, FollowsAChainOfShortWaits) {
  int ticks = 0;
  runner().startRoutine(tickEvery(0.9f, 5, &ticks));
  settleStartup(engine);
  // The window counts from each wake-up, not from the start. Ticks fall at 0, 0.9, 1.8, 2.7 and
  // 3.6, and the last wait ends at 4.5, leaving no deadline.
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(engine.nextDeadline());
  EXPECT_NEAR(engine.now(), 4.5, 1e-6);
}

TEST_F(SettleStartupTest, StopsARoutineThatNeverRestsWithinThirtySecondsOfGameTime) {
  int ticks = 0;
  runner().startRoutine(tickEvery(0.1f, 1000000, &ticks));
  settleStartup(engine);
  // Waits of 0.1 would keep the routine due for ever, so only the time limit ends the settling.
  // About 300 ticks fit; the looser bounds leave room for rounding in the summed waits.
  EXPECT_LE(engine.now(), 30.0 + 1e-6);
  EXPECT_GE(engine.now(), 29.9 - 1e-6);
  EXPECT_GT(ticks, 290);
  // The routine is left waiting, not cancelled.
  EXPECT_TRUE(engine.nextDeadline());
}

// The desktop's Exit: back to the collection when the game was chosen there, a quit when
// the run began on the game.
TEST(SessionExitTest, ExitReturnsToTheCollectionOnlyWhenTheRunHasShownIt) {
  struct Case {
    const char* what;
    Opening opening;
    bool quits;
  };
  const Case cases[] = {
      {"from the collection", {}, false},
      {"started on the game", {std::string("sudoku"), std::nullopt}, true},
      {"started on a scene", {std::nullopt, std::string("SudokuLanding")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingServices services;
    Session session(std::make_unique<MemorySettingsStore>(), services, 1u);
    session.exitReturnsToCollection();
    ASSERT_EQ(session.open(c.opening), "");
    Engine& engine = session.engine();
    // Only the default opening lands here. Moving on to the landing scene lets all three cases
    // press the same Exit button, differing only in whether the collection was shown before.
    if (engine.sceneName() == kCollectionScene) {
      ASSERT_TRUE(engine.start("SudokuLanding"));
    }
    engine.tapObject(*engine.scene()->find("Button_Exit"));
    engine.advance(1.0);
    EXPECT_EQ(engine.quitRequested(), c.quits);
    EXPECT_EQ(services.quitRequested, c.quits);
    EXPECT_EQ(engine.sceneName(), c.quits ? "SudokuLanding" : kCollectionScene);
    // On the collection itself Exit (Escape) quits.
    if (!c.quits) {
      // The checks above found no quit request yet, so this press must be what raises it.
      engine.keyPress("Escape");
      EXPECT_TRUE(engine.quitRequested());
    }
  }
}

}  // namespace
}  // namespace tapgrid
