// The accessible scene's figures on a 20 x 20 N-queens board: reading it, and a move to the
// delta the page applies (a queen placed and taken back, the mirror read after each).
#include <benchmark/benchmark.h>

#include <string>

#include "n_queens/n_queen_constants.h"
#include "n_queens/scenes.h"
#include "platform/accessible_scene.h"
#include "platform/engine.h"

namespace {

using namespace tapgrid;

struct Board20 {
  Board20() {
    registerModule(engine, n_queens::gameModule());
    settings.setInt(n_queens::N_Queen_Constants::nQueenInfoStoreKey, 16);
    engine.start(n_queens::kPlayScene);
  }
  MemorySettingsStore settings;
  MemorySettingsStore savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, savedGames, services, random};
  Viewport screen{1280, 720};
};

void BM_ReadAccessibleScene20(benchmark::State& state) {
  Board20 run;
  const Scene& scene = *run.engine.scene();
  const AccessibleDescriber* describer = run.engine.accessibleDescriber(scene.name());
  for (auto _ : state) benchmark::DoNotOptimize(readAccessibleScene(scene, run.screen, describer));
}
BENCHMARK(BM_ReadAccessibleScene20)->Unit(benchmark::kMicrosecond);

// Each iteration: a queen placed on the middle cell or taken back (undo), then the mirror's
// reading and its delta, which holds the cells the queen attacks.
void BM_MoveToMirrorDelta20(benchmark::State& state) {
  Board20 run;
  AccessibleMirror mirror;
  mirror.update(run.engine, run.screen);
  mirror.takeDelta();
  const Vec3 centre = run.engine.scene()->find("Cell_10_10")->worldPosition();
  bool placed = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (placed) {
      run.engine.keyPress("u");
    } else {
      run.engine.tapAt(centre.x, centre.y);
    }
    placed = !placed;
    run.engine.advance(0.6);
    state.ResumeTiming();
    mirror.update(run.engine, run.screen);
    benchmark::DoNotOptimize(mirror.takeDelta());
  }
}
BENCHMARK(BM_MoveToMirrorDelta20)->Unit(benchmark::kMicrosecond);

}  // namespace
