// Sliding-puzzle figures at 9 x 9: a deal, one move with its solved test, the start of the
// play scene, a tile tap through the engine, undo and redo, and the game in progress saved
// after a move (its size and its atomic write) with a history near the longest kept.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/history.h"
#include "framework/saved_games.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "number_puzzle/np_rules.h"
#include "number_puzzle/scenes.h"
#include "platform/engine.h"
#include "platform/file_settings_store.h"
#include "platform/services.h"

namespace {

using namespace tapgrid;
using namespace tapgrid::number_puzzle;

constexpr int kLargestLevel = 6;  // 9 x 9
// One board short of the longest history kept, so that one more slide is still a growth.
constexpr std::size_t kLongHistory = kMaxHistoryBoards - 1;

const MyPosTuple kAbove(7, 8);
const MyPosTuple kCorner(8, 8);

struct PuzzleEngine {
  explicit PuzzleEngine(SettingsStore* store = nullptr)
      : savedGames(store != nullptr ? *store : memorySaved) {
    registerModule(engine, gameModule());
    settings.setInt("Np_Level", kLargestLevel);
  }
  NP_Manager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<NP_Manager>();
  }
  MemorySettingsStore settings;
  MemorySettingsStore memorySaved;
  SettingsStore& savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, savedGames, services, random};
};

// Slides through the manager, the tile above the hole down and back up, until the history
// holds `boards` boards. The 9 x 9 deal is far from solved, so no slide ends the game.
void playHistory(PuzzleEngine& run, std::size_t boards) {
  run.engine.start(kPlayScene);
  NP_Manager& manager = run.manager();
  while (manager.history()->boards().size() < boards) {
    const bool holeInCorner = manager.board()[8][8] < 0;
    manager.gridElementCLicked(holeInCorner ? kAbove : kCorner);
  }
}

// A scratch folder for the file store: TAPGRID_BENCH_DIR when set (a real disk), else
// /dev/shm (tmpfs).
std::filesystem::path benchFolder() {
  const char* folder = std::getenv("TAPGRID_BENCH_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(folder != nullptr ? folder : "/dev/shm") / "tapgrid-bench-numpuz";
  std::filesystem::create_directories(dir);
  return dir;
}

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
  bool down = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(isValidMove(grid, down ? kAbove : kCorner));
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

// The start of the play scene that continues the longest 9 x 9 game: its 999 boards read
// back and each checked to be a reachable board of the level.
void BM_StartNumPuz9x9Continuing(benchmark::State& state) {
  PuzzleEngine run;
  playHistory(run, kLongHistory);
  for (auto _ : state) {
    run.engine.start(kPlayScene);
    benchmark::DoNotOptimize(run.engine.scene());
  }
  state.counters["boards"] = static_cast<double>(run.manager().history()->boards().size());
}
BENCHMARK(BM_StartNumPuz9x9Continuing)->Unit(benchmark::kMillisecond);

// A finger on the tile above the hole, through hit test, press animation and move, with the
// history it builds up saved after every move, to memory.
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

// Undo and redo through the manager, each a history step, two cells shown anew, the move
// label, the solved test and the saved game written to memory: on a short history (20
// boards) and on the longest (999), where the save dominates.
void BM_UndoRedoStep9x9(benchmark::State& state) {
  PuzzleEngine run;
  playHistory(run, static_cast<std::size_t>(state.range(0)));
  NP_Manager& manager = run.manager();
  for (auto _ : state) {
    manager.undo();
    manager.redo();
  }
  state.counters["per_step_us"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["saved_bytes"] = static_cast<double>(run.savedGames.getText(kGameId, "").size());
}
BENCHMARK(BM_UndoRedoStep9x9)
    ->Arg(20)
    ->Arg(static_cast<int>(kLongHistory))
    ->Unit(benchmark::kMicrosecond);

// The same steps on the plain values alone: the history's index step, the board copy kept
// to show the change, and the solved test.
void BM_UndoRedoValues9x9(benchmark::State& state) {
  RandomSource random(1u);
  History<TileGrid> history(fillValue(9, random));
  for (int k = 0; k < 20; ++k) {
    history.record(*slideTile(history.current(), k % 2 == 0 ? kAbove : kCorner));
  }
  for (auto _ : state) {
    TileGrid before = history.current();
    history.undo();
    benchmark::DoNotOptimize(verifySolution(history.current()));
    before = history.current();
    history.redo();
    benchmark::DoNotOptimize(verifySolution(history.current()));
    benchmark::DoNotOptimize(before);
  }
}
BENCHMARK(BM_UndoRedoValues9x9);

// The text of the longest 9 x 9 game made from nothing: every board's tile order and the
// edits between them, which a move saves without, since each board's are kept.
void BM_EncodeLongGame9x9(benchmark::State& state) {
  PuzzleEngine run;
  playHistory(run, kLongHistory);
  const History<TileGrid>& history = *run.manager().history();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::string> boards;
    boards.reserve(history.boards().size());
    for (const TileGrid& board : history.boards()) boards.push_back(encodeTiles(board));
    const std::string text = encodeSavedGame(kLargestLevel, 1000, history.position(), boards);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["saved_bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_board"] =
      static_cast<double>(bytes) / static_cast<double>(history.boards().size());
}
BENCHMARK(BM_EncodeLongGame9x9)->Unit(benchmark::kMicrosecond);

// The saved text of the longest 9 x 9 game written through the desktop's crash-safe file
// store, two texts by turns so that every write is a change: the write alone.
void BM_SaveLongGameToFile9x9(benchmark::State& state) {
  const std::filesystem::path dir = benchFolder();
  FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
  PuzzleEngine source;
  playHistory(source, kLongHistory);
  const std::string text = source.savedGames.getText(kGameId, "");
  int flip = 0;
  for (auto _ : state) store.setText(kGameId, (flip++ % 2 == 0) ? text : text + " ");
  state.counters["saved_bytes"] = static_cast<double>(text.size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveLongGameToFile9x9)->Unit(benchmark::kMicrosecond);

// A slide through the manager with the game saved in the file store, as a desktop run
// saves it: the move, its board's text and edits, the saved text joined and the atomic
// write, at the
// longest history kept (each slide drops the oldest board, so the size stays).
void BM_SlideSavedToFile9x9(benchmark::State& state) {
  const std::filesystem::path dir = benchFolder();
  {
    FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
    PuzzleEngine run(&store);
    playHistory(run, static_cast<std::size_t>(state.range(0)));
    NP_Manager& manager = run.manager();
    for (auto _ : state) {
      const bool holeInCorner = manager.board()[8][8] < 0;
      manager.gridElementCLicked(holeInCorner ? kAbove : kCorner);
    }
    state.counters["boards"] = static_cast<double>(manager.history()->boards().size());
    state.counters["saved_bytes"] = static_cast<double>(store.getText(kGameId, "").size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SlideSavedToFile9x9)
    ->Arg(static_cast<int>(kMaxHistoryBoards))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
