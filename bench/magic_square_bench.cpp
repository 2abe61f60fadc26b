// Magic-square figures: starting the 7x7 play scene with its solution, and one verify of a
// full 7x7 board.
#include <benchmark/benchmark.h>

#include "collection/collection.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_rules.h"
#include "magic_square/ms_solution.h"
#include "magic_square/scenes.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace {

using namespace tapgrid;
using namespace tapgrid::magic_square;

// Drops every line, so long runs do not grow a log.
struct MagicSquareEngine {
  MagicSquareEngine() {
    registerAllScenes(engine);
    settings.setInt("MS_Level", 4);
  }
  MS_Manager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<MS_Manager>();
  }
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, services, random};
};

// Builds the scene and lays out the board, then lets the solution be made.
void BM_StartSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  for (auto _ : state) {
    run.engine.start(kPlayScene);
    run.engine.advance(0.01);
    benchmark::DoNotOptimize(run.manager().getSolutionMatrix().size());
  }
}
BENCHMARK(BM_StartSevenBySeven)->Unit(benchmark::kMicrosecond);

void BM_VerifyFullSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  run.engine.start(kPlayScene);
  run.engine.advance(0.01);
  MS_MainGrid& grid = *run.manager().board();
  const Grid solution = MS_Solution::getSolutionMatrix(7);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) grid.updateSpecificGridElement({r, c}, solution[r][c]);
  }
  for (auto _ : state) benchmark::DoNotOptimize(grid.verifyMagicSquareGrid(7, 175));
}
BENCHMARK(BM_VerifyFullSevenBySeven);

}  // namespace
