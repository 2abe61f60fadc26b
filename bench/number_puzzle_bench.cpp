// Sliding-puzzle figures at 9 x 9: a deal, one move with its solved test, the start of the
// play scene, and a tile tap through the engine.
#include <benchmark/benchmark.h>

#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_rules.h"
#include "number_puzzle/scenes.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace {

using namespace tapgrid;
using namespace tapgrid::number_puzzle;

constexpr int kLargestLevel = 6;  // 9 x 9

struct PuzzleEngine {
  PuzzleEngine() {
    registerModule(engine, gameModule());
    settings.setInt("Np_Level", kLargestLevel);
  }
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, services, random};
};

void BM_Deal9x9(benchmark::State& state) {
  RandomSource random(1u);
  for (auto _ : state) benchmark::DoNotOptimize(fillValue(9, random));
}
BENCHMARK(BM_Deal9x9);

// The tile above the hole slides down, then back up: each iteration is one move and one
// solved test.
void BM_Move9x9WithSolvedTest(benchmark::State& state) {
  RandomSource random(1u);
  TileGrid grid = fillValue(9, random);
  const MyPosTuple above(7, 8);
  const MyPosTuple corner(8, 8);
  bool down = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(isValidMove(grid, down ? above : corner));
    benchmark::DoNotOptimize(verifySolution(grid));
    down = !down;
  }
}
BENCHMARK(BM_Move9x9WithSolvedTest);

void BM_StartNumPuz9x9(benchmark::State& state) {
  PuzzleEngine run;
  for (auto _ : state) {
    run.engine.start(kPlayScene);
    benchmark::DoNotOptimize(run.engine.scene());
  }
}
BENCHMARK(BM_StartNumPuz9x9);

// A finger on the tile above the hole, through hit test, press animation and move.
void BM_TileTap9x9(benchmark::State& state) {
  PuzzleEngine run;
  run.engine.start(kPlayScene);
  const Vec3 above = run.engine.scene()->find("Cell_7_8")->worldPosition();
  const Vec3 corner = run.engine.scene()->find("Cell_8_8")->worldPosition();
  bool down = true;
  for (auto _ : state) {
    const Vec3& at = down ? above : corner;
    run.engine.tapAt(at.x, at.y);
    run.engine.advance(0.14);
    down = !down;
  }
}
BENCHMARK(BM_TileTap9x9);

}  // namespace
