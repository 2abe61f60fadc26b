// N-queens figures: the scanning search against the free-row search at N = 20, the start
// of the 20 x 20 play scene, and one cell tap with its marking.
#include <benchmark/benchmark.h>

#include <chrono>

#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_manager.h"
#include "n_queens/n_queen_utility.h"
#include "n_queens/queen_board.h"
#include "n_queens/scenes.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace {

using namespace tapgrid;
using n_queens::N_Queen_Utility;
using n_queens::QueenArray;

constexpr int kLargest = 20;

// Drops every line, so long runs do not grow a log.
struct QueensEngine {
  explicit QueensEngine(int storedLevel) {
    registerModule(engine, n_queens::gameModule());
    settings.setInt(n_queens::N_Queen_Constants::nQueenInfoStoreKey, storedLevel);
  }
  n_queens::N_Queen_Manager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<n_queens::N_Queen_Manager>();
  }
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, services, random};
};

QueenArray scanningSearch(int n, N_Queen_Utility& utility) {
  utility.board = QueenArray(n, std::vector<std::int32_t>(n, 0));
  utility.solveNQUtil(0, n);
  return utility.board;
}

void BM_ScanningSearch20(benchmark::State& state) {
  for (auto _ : state) {
    N_Queen_Utility utility;
    benchmark::DoNotOptimize(scanningSearch(kLargest, utility));
  }
}
BENCHMARK(BM_ScanningSearch20)->Unit(benchmark::kMillisecond);

void BM_FreeRowSearch20(benchmark::State& state) {
  for (auto _ : state) {
    N_Queen_Utility utility;
    benchmark::DoNotOptimize(utility.getNQueenSolution(kLargest));
  }
}
BENCHMARK(BM_FreeRowSearch20)->Unit(benchmark::kMillisecond);

// Both searches in one run, with the ratio and whether they agree (1) on the placement
// and on both counts.
void BM_FreeRowsAgainstScanning20(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double scanning = 0.0;
  double freeRows = 0.0;
  bool agree = true;
  n_queens::SearchCounts counts;
  for (auto _ : state) {
    N_Queen_Utility slow;
    N_Queen_Utility fast;
    const auto t0 = Clock::now();
    const QueenArray slowResult = scanningSearch(kLargest, slow);
    const auto t1 = Clock::now();
    const QueenArray fastResult = fast.getNQueenSolution(kLargest);
    const auto t2 = Clock::now();
    scanning += std::chrono::duration<double, std::milli>(t1 - t0).count();
    freeRows += std::chrono::duration<double, std::milli>(t2 - t1).count();
    agree = agree && slowResult == fastResult &&
            slow.counts().placementsTried == fast.counts().placementsTried &&
            slow.counts().safetyTests == fast.counts().safetyTests;
    counts = fast.counts();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["scanning_ms"] = scanning / runs;
  state.counters["free_rows_ms"] = freeRows / runs;
  state.counters["ratio"] = freeRows > 0.0 ? scanning / freeRows : 0.0;
  state.counters["agree"] = agree ? 1.0 : 0.0;
  state.counters["placements"] = static_cast<double>(counts.placementsTried);
  state.counters["safety_tests"] = static_cast<double>(counts.safetyTests);
}
BENCHMARK(BM_FreeRowsAgainstScanning20)->Unit(benchmark::kMillisecond);

void BM_StartPlayScene20(benchmark::State& state) {
  QueensEngine run(16);
  for (auto _ : state) {
    run.engine.start(n_queens::kPlayScene);
    benchmark::DoNotOptimize(run.engine.scene());
  }
}
BENCHMARK(BM_StartPlayScene20)->Unit(benchmark::kMillisecond);

// A tap on the middle cell, its press through the engine clock and the marking of the
// queen's 75 cells; the queen is taken back (an unmarking of the same cells) after each.
void BM_CellTapWithMarking20(benchmark::State& state) {
  QueensEngine run(16);
  run.engine.start(n_queens::kPlayScene);
  const Vec3 centre = run.engine.scene()->find("Cell_10_10")->worldPosition();
  n_queens::N_Queen_Manager& manager = run.manager();
  for (auto _ : state) {
    run.engine.tapAt(centre.x, centre.y);
    run.engine.advance(0.2);
    manager.undoLastAction();
  }
}
BENCHMARK(BM_CellTapWithMarking20);

// The marking alone, on the board's plain state.
void BM_MarkAndUnmark20(benchmark::State& state) {
  n_queens::QueenBoard board(kLargest);
  const MyPosTuple queen(10, 10);
  for (auto _ : state) {
    board.updateAllGridElementsForSelectedElement(queen,
                                                  n_queens::N_Queen_Constants::filledGridValue,
                                                  n_queens::N_Queen_Constants::queenGridValue);
    board.updateAllGridElementsForSelectedElement(queen,
                                                  n_queens::N_Queen_Constants::emptyGridValue,
                                                  n_queens::N_Queen_Constants::emptyGridValue);
  }
  benchmark::DoNotOptimize(board.getRemainingBoxes());
}
BENCHMARK(BM_MarkAndUnmark20);

}  // namespace
