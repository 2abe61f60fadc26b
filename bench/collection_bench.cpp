// The collection's first frame: building the scene (a card a game, with a picture of its
// board and its solved levels read from the games-in-progress store) and its draw list, with
// no level solved and with many; and the draw list alone, of the scene once built.
#include <benchmark/benchmark.h>

#include <string>

#include "collection/collection.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace {

using namespace tapgrid;

void BM_CollectionFirstFrame(benchmark::State& state) {
  MemorySettingsStore settings;
  MemorySettingsStore savedGames;
  if (state.range(0) != 0) {
    std::string levels;
    for (int level = 1; level <= 50; ++level) levels += std::to_string(level) + " ";
    for (const GameModule& game : collectionGames())
      savedGames.setText(game.id + ".solved", levels);
  }
  QuietServices services;
  RandomSource random{1u};
  Engine engine(settings, savedGames, services, random);
  registerAllScenes(engine);
  for (auto _ : state) {
    engine.start(kCollectionScene);
    benchmark::DoNotOptimize(engine.drawList());
  }
}
BENCHMARK(BM_CollectionFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CollectionDrawList(benchmark::State& state) {
  MemorySettingsStore settings;
  MemorySettingsStore savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine(settings, savedGames, services, random);
  registerAllScenes(engine);
  engine.start(kCollectionScene);
  for (auto _ : state) benchmark::DoNotOptimize(engine.drawList());
}
BENCHMARK(BM_CollectionDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
