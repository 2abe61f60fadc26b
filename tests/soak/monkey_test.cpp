// The monkey's record of a run is a real headless script: replayed through the desktop
// program's script runner on a fresh engine, it ends in the very same state.
#include "soak/monkey.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "collection/collection.h"
#include "platform/script_runner.h"
#include "platform/visuals.h"

namespace tapgrid::soak {
namespace {

// What a player could see of every object, one line each.
std::vector<std::string> sceneState(const Engine& engine) {
  std::vector<std::string> lines{engine.sceneName()};
  for (const auto& object : engine.scene()->objects()) {
    if (object->destroyed()) continue;
    std::ostringstream line;
    const Vec3 at = object->worldPosition();
    const Vec3 scale = object->worldScale();
    line << object->name() << ' ' << object->activeInHierarchy() << ' ' << at.x << ',' << at.y
         << ' ' << scale.x << ',' << scale.y;
    if (const auto* label = object->getComponent<TextLabel>()) line << " text " << label->text();
    if (const auto* slot = object->getComponent<PictureSlot>()) {
      line << " picture " << slot->picture().value_or("-");
    }
    if (const auto* slot = object->getComponent<MaterialSlot>()) {
      line << " material " << slot->material();
    }
    lines.push_back(line.str());
  }
  return lines;
}

struct ProgramStart {
  std::string firstScene;
  std::string script;
};

// The log split at each fresh start of the program.
std::vector<ProgramStart> runsOf(const std::vector<std::string>& log) {
  const std::string mark = kStartMark;
  std::vector<ProgramStart> runs;
  for (const std::string& line : log) {
    if (line.rfind(mark, 0) == 0) {
      runs.push_back({line.substr(mark.size()), {}});
    } else {
      runs.back().script += line + "\n";
    }
  }
  return runs;
}

class MonkeyReplayTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyReplayTest, TheRecordedActionsReplayToTheSameState) {
  Monkey monkey(GetParam());
  monkey.keepFullLog();
  const SoakReport report = monkey.run(3000);
  ASSERT_EQ(report.failureCount, 0);

  MemorySettingsStore settings;
  RandomSource random(Monkey::gameSeed(GetParam()));
  std::ostringstream out;
  RecordingServices services;
  const std::vector<ProgramStart> runs = runsOf(*monkey.fullLog());
  ASSERT_GE(runs.size(), 1u);
  std::unique_ptr<Engine> engine;
  for (const ProgramStart& run : runs) {
    engine = std::make_unique<Engine>(settings, services, random);
    ASSERT_TRUE(registerAllScenes(*engine).empty());
    ASSERT_TRUE(engine->start(run.firstScene));
    std::istringstream input(run.script);
    ASSERT_EQ(ScriptRunner(*engine, out).run(input), 0) << out.str().substr(out.str().rfind('{'));
  }
  EXPECT_EQ(sceneState(*engine), sceneState(monkey.engine()));
  EXPECT_EQ(settings.entries(), monkey.settings().entries());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyReplayTest, ::testing::Values(3u, 11u));

TEST(MonkeyTest, AFailureNamesItsEventSceneRuleAndTheLastActions) {
  Monkey monkey(5);
  // Broken by the first Sudoku entry, which takes a few actions to make.
  monkey.addRule([](const Engine& engine) -> std::vector<std::string> {
    const GameObject* moves =
        engine.sceneName() == "SudokuScene" ? engine.scene()->find("Label_Moves") : nullptr;
    if (moves == nullptr || moves->getComponent<TextLabel>()->text() == "Moves : 0") return {};
    return {"no Sudoku entry allowed"};
  });
  const SoakReport report = monkey.run(20000);
  ASSERT_GE(report.failureCount, 1);
  ASSERT_FALSE(report.failures.empty());
  const SoakFailure& first = report.failures.front();
  EXPECT_GT(first.event, 0);
  EXPECT_EQ(first.scene, "SudokuScene");
  EXPECT_EQ(first.broken, std::vector<std::string>{"no Sudoku entry allowed"});
  ASSERT_FALSE(first.lastActions.empty());
  EXPECT_LE(first.lastActions.size(), Monkey::kRecentActions);
  // After a failure the program starts again, and the run goes on to its end.
  EXPECT_EQ(report.events, 20000);
  EXPECT_LE(report.failures.size(), Monkey::kFailuresKept);
}

}  // namespace
}  // namespace tapgrid::soak
