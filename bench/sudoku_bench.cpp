// Sudoku figures: building and starting the play scene, one verify, and the draw list.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_manager.h"

namespace {

using namespace tapgrid;

// Drops every line, so long runs do not grow a log.
class QuietServices final : public Services {
 public:
  void quit() override {}
  void openUrl(const std::string&) override {}
  void debugLog(const std::string&) override {}
  void standardOutput(const std::string&) override {}
};

struct SudokuEngine {
  SudokuEngine() { registerModule(engine, sudoku::gameModule()); }
  sudoku::SudokuManager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<sudoku::SudokuManager>();
  }
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, services, random};
};

void BM_StartSudokuScene(benchmark::State& state) {
  SudokuEngine run;
  for (auto _ : state) {
    run.engine.start(sudoku::kPlayScene);
    benchmark::DoNotOptimize(run.engine.scene());
  }
}
BENCHMARK(BM_StartSudokuScene);

void BM_Verify(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  sudoku::SudokuManager& manager = run.manager();
  for (auto _ : state) manager.verifySudoku();
}
BENCHMARK(BM_Verify);

void BM_VerifyTap(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  const Vec3 centre = run.engine.scene()->find("Button_Verify")->worldPosition();
  for (auto _ : state) {
    run.engine.tapAt(centre.x, centre.y);
    run.engine.advance(0.2);
  }
}
BENCHMARK(BM_VerifyTap);

void BM_PlaySceneDrawList(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  for (auto _ : state) benchmark::DoNotOptimize(run.engine.drawList());
}
BENCHMARK(BM_PlaySceneDrawList);

}  // namespace
