// Sudoku figures: building and starting the play scene, one verify, the draw list and its
// paint list.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/paint_list.h"
#include "platform/services.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_manager.h"

namespace {

using namespace tapgrid;

// Drops every line, so long runs do not grow a log.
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

// A fixed-width font: the figure is the layout's own cost, without a front end's measuring.
class FixedWidthMetrics final : public TextMetrics {
 public:
  int width(const std::string& text, int pixelSize, bool) override {
    return static_cast<int>(text.size()) * (pixelSize / 2);
  }
  int lineSkip(int pixelSize, bool) override { return pixelSize * 5 / 4; }
  int ascent(int pixelSize, bool) override { return pixelSize * 3 / 4; }
};

void BM_PlayScenePaintList(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  const DrawList list = run.engine.drawList();
  const Viewport view(1280, 720);
  FixedWidthMetrics metrics;
  for (auto _ : state) {
    benchmark::DoNotOptimize(resolvePaintList(list, run.engine.looks(), view, metrics));
  }
}
BENCHMARK(BM_PlayScenePaintList);

}  // namespace
