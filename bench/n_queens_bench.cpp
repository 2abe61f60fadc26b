// N-queens figures: the scanning search against the free-row search at N = 20, the start
// of the 20 x 20 play scene, one cell tap with its marking, undo and redo on a full 20 x 20
// board, saving the game in progress (its size and its atomic write), a cursor key to the
// next frame's draw list, and a rotation re-arranging the scene to the next draw list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/history.h"
#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_manager.h"
#include "n_queens/n_queen_utility.h"
#include "n_queens/queen_board.h"
#include "n_queens/scenes.h"
#include "platform/engine.h"
#include "platform/file_settings_store.h"
#include "platform/paint_list.h"
#include "platform/services.h"
#include "tests/platform/fixed_text_metrics.h"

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
  MemorySettingsStore savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, savedGames, services, random};
};

// The 20 x 20 play scene with a full solution placed queen by queen through the manager,
// and its last queen taken back: the longest history a 20 x 20 game keeps (21 boards), on a
// board that is not solved, so that undo and redo never end the game.
void placeSolution(QueensEngine& run) {
  run.engine.start(n_queens::kPlayScene);
  N_Queen_Utility utility;
  const QueenArray solution = utility.getNQueenSolution(kLargest);
  for (int row = 0; row < kLargest; ++row) {
    for (int column = 0; column < kLargest; ++column) {
      if (solution[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 1) {
        run.manager().gridElementCLicked({row, column});
      }
    }
  }
  run.manager().undoLastAction();
}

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

// A key press moving the board cursor one cell, then the next frame's draw list: right
// along the middle row and back, so the cursor never rests at an edge.
void BM_CursorKeyToDrawList20(benchmark::State& state) {
  QueensEngine run(16);
  run.engine.start(n_queens::kPlayScene);
  run.engine.keyPress("ArrowDown");  // shows the cursor
  for (int row = 0; row < kLargest / 2; ++row) run.engine.keyPress("ArrowDown");
  bool right = true;
  int steps = 0;
  for (auto _ : state) {
    run.engine.keyPress(right ? "ArrowRight" : "ArrowLeft");
    benchmark::DoNotOptimize(run.engine.drawList());
    if (++steps == kLargest - 1) {
      steps = 0;
      right = !right;
    }
  }
}
BENCHMARK(BM_CursorKeyToDrawList20)->Unit(benchmark::kMicrosecond);

// The draw list alone, for comparison: what a frame costs without the key.
void BM_DrawList20(benchmark::State& state) {
  QueensEngine run(16);
  run.engine.start(n_queens::kPlayScene);
  for (auto _ : state) benchmark::DoNotOptimize(run.engine.drawList());
}
BENCHMARK(BM_DrawList20)->Unit(benchmark::kMicrosecond);

// A phone turned mid-game: the 20 x 20 play scene with a full solution's queens (but one)
// re-arranged from 390x844 to 844x390 and back, each to the next
// frame's draw list.
void BM_RotateToDrawList20(benchmark::State& state) {
  QueensEngine run(16);
  run.engine.setOutput(390, 844);
  placeSolution(run);
  bool portrait = true;
  for (auto _ : state) {
    portrait = !portrait;
    run.engine.setOutput(portrait ? 390 : 844, portrait ? 844 : 390);
    benchmark::DoNotOptimize(run.engine.drawList());
  }
}
BENCHMARK(BM_RotateToDrawList20)->Unit(benchmark::kMicrosecond);

// The theme's cost on the largest draw list the games make: the 20 x 20 board nearly full
// (most cells attacked, so hatched), resolved in the light theme (0), in the dark one with
// its palette kept from frame to frame as the front ends keep it (1), and with a fresh
// palette each frame (2: every colour derived again, the first frame's cost).
void BM_PaintList20ByTheme(benchmark::State& state) {
  QueensEngine run(16);
  placeSolution(run);
  const DrawList list = run.engine.drawList();
  const Viewport view(1280, 720);
  tapgrid::testing::FixedTextMetrics metrics;  // the figure leaves out a front end's measuring
  Palette kept(state.range(0) == 0 ? Theme::light : Theme::dark);
  for (auto _ : state) {
    if (state.range(0) == 2) {
      Palette fresh(Theme::dark);
      benchmark::DoNotOptimize(resolvePaintList(list, run.engine.looks(), view, metrics, fresh));
    } else {
      benchmark::DoNotOptimize(resolvePaintList(list, run.engine.looks(), view, metrics, kept));
    }
  }
  state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_PaintList20ByTheme)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The hatch of every attacked cell of that board as triangles, what a front end fills.
void BM_HatchTriangles20(benchmark::State& state) {
  QueensEngine run(16);
  placeSolution(run);
  const Viewport view(1280, 720);
  tapgrid::testing::FixedTextMetrics metrics;  // the figure leaves out a front end's measuring
  const PaintList paint =
      resolvePaintList(run.engine.drawList(), run.engine.looks(), view, metrics);
  std::size_t patterns = 0;
  for (auto _ : state) {
    std::size_t triangles = 0;
    patterns = 0;
    for (const PaintCommand& command : paint.commands) {
      if (const auto* pattern = std::get_if<PaintPattern>(&command)) {
        triangles += patternTriangles(*pattern).size();
        ++patterns;
      }
    }
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["patterns"] = static_cast<double>(patterns);
}
BENCHMARK(BM_HatchTriangles20)->Unit(benchmark::kMicrosecond);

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

// Undo and redo of a queen on a 19-queen 20 x 20 board: the history steps, the unmarking
// and marking of its lines, the labels and the saved game written to memory.
void BM_UndoRedoFullBoard20(benchmark::State& state) {
  QueensEngine run(16);
  placeSolution(run);
  n_queens::N_Queen_Manager& manager = run.manager();
  for (auto _ : state) {
    manager.undoLastAction();
    manager.redoLastAction();
  }
  state.counters["per_step_us"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["saved_bytes"] =
      static_cast<double>(run.savedGames.getText(n_queens::kGameId, "").size());
}
BENCHMARK(BM_UndoRedoFullBoard20)->Unit(benchmark::kMicrosecond);

// The same steps on the plain values alone: the history and the board's counted marks,
// without the cell views, the labels or the save.
void BM_UndoRedoValues20(benchmark::State& state) {
  N_Queen_Utility utility;
  const QueenArray solution = utility.getNQueenSolution(kLargest);
  tapgrid::History<n_queens::QueenPlacement> history{n_queens::QueenPlacement{}};
  n_queens::QueenBoard board(kLargest);
  for (int row = 0; row < kLargest; ++row) {
    for (int column = 0; column < kLargest; ++column) {
      if (solution[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 1) continue;
      history.record(n_queens::withQueen(history.current(), {row, column}));
      board.updateAllGridElementsForSelectedElement({row, column},
                                                    n_queens::N_Queen_Constants::filledGridValue,
                                                    n_queens::N_Queen_Constants::queenGridValue);
    }
  }
  for (auto _ : state) {
    const MyPosTuple last = history.current().back();
    history.undo();
    board.updateAllGridElementsForSelectedElement(last, n_queens::N_Queen_Constants::emptyGridValue,
                                                  n_queens::N_Queen_Constants::emptyGridValue);
    history.redo();
    board.updateAllGridElementsForSelectedElement(last,
                                                  n_queens::N_Queen_Constants::filledGridValue,
                                                  n_queens::N_Queen_Constants::queenGridValue);
  }
  benchmark::DoNotOptimize(board.getRemainingBoxes());
}
BENCHMARK(BM_UndoRedoValues20);

// The saved game of the longest 20 x 20 history, written through the desktop's crash-safe
// file store: in TAPGRID_BENCH_DIR when set (a real disk), else in /dev/shm (tmpfs).
void BM_SaveAfterMoveToFile20(benchmark::State& state) {
  const char* folder = std::getenv("TAPGRID_BENCH_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(folder != nullptr ? folder : "/dev/shm") / "tapgrid-bench-nqueens";
  std::filesystem::create_directories(dir);
  FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
  QueensEngine source(16);
  placeSolution(source);
  const std::string text = source.savedGames.getText(n_queens::kGameId, "");
  int flip = 0;
  for (auto _ : state) {
    // Two texts by turns, so that every write is a change.
    store.setText(n_queens::kGameId, (flip++ % 2 == 0) ? text : text + " ");
  }
  state.counters["saved_bytes"] = static_cast<double>(text.size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAfterMoveToFile20)->Unit(benchmark::kMicrosecond);

}  // namespace
