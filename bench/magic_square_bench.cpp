// Magic-square figures: starting the 7x7 play scene with its solution, one verify of a
// full 7x7 board, undo and redo on the longest 7x7 history, saving that game (its size
// and its atomic write), and the running sums and the typed preview to the next frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "collection/collection.h"
#include "framework/history.h"
#include "magic_square/ms_board.h"
#include "magic_square/ms_keyboard.h"
#include "magic_square/ms_line_sums.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_rules.h"
#include "magic_square/ms_solution.h"
#include "magic_square/scenes.h"
#include "platform/engine.h"
#include "platform/file_settings_store.h"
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
  MemorySettingsStore savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine{settings, savedGames, services, random};
};

void confirm(MS_Manager& manager, int row, int column, const std::string& typed) {
  manager.gridElementCLicked({row, column}, -1);
  manager.numberSelectedFromKeyboard(typed);
}

// The 7x7 play scene after `moves` entries (48 at least): the solution's numbers in every
// cell but the last, then the top-left number taken out and put back; at kMaxHistoryBoards
// the longest history a game keeps. The board is never full, so no step ends the game.
void playLongGame(MagicSquareEngine& run, std::size_t moves = kMaxHistoryBoards) {
  run.engine.start(kPlayScene);
  run.engine.advance(0.01);
  MS_Manager& manager = run.manager();
  const Grid solution = MS_Solution::getSolutionMatrix(7);
  for (int cell = 0; cell + 1 < 49; ++cell) {
    confirm(manager, cell / 7, cell % 7, std::to_string(solution[cell / 7][cell % 7]));
  }
  for (std::size_t move = 48; move < moves; ++move) {
    confirm(manager, 0, 0, move % 2 == 0 ? "" : std::to_string(solution[0][0]));
  }
}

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

// Undo and redo of a number on the longest 7x7 history: the history step, the cells shown
// again, the moves label and the saved game written to memory.
void BM_UndoRedoStepSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  playLongGame(run);
  MS_Manager& manager = run.manager();
  for (auto _ : state) {
    manager.undoLastEntry();
    manager.redoLastEntry();
  }
  state.counters["per_step_us"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["saved_bytes"] = static_cast<double>(run.savedGames.getText(kGameId, "").size());
}
BENCHMARK(BM_UndoRedoStepSevenBySeven)->Unit(benchmark::kMicrosecond);

// The same steps on the plain values alone: the history and its board, no scene, no save.
void BM_UndoRedoValuesSevenBySeven(benchmark::State& state) {
  const Grid solution = MS_Solution::getSolutionMatrix(7);
  History<MagicBoard> history{emptyBoard(7)};
  for (int cell = 0; cell + 1 < 49; ++cell) {
    history.record(
        withNumber(history.current(), {cell / 7, cell % 7}, solution[cell / 7][cell % 7]));
  }
  for (auto _ : state) {
    history.undo();
    benchmark::DoNotOptimize(history.current());
    history.redo();
    benchmark::DoNotOptimize(history.current());
  }
}
BENCHMARK(BM_UndoRedoValuesSevenBySeven);

// The saved game of a 7x7 history of range(0) entries (a game just filled, and the longest
// history), written through the desktop's crash-safe file store: in TAPGRID_BENCH_DIR when
// set (a real disk), else in /dev/shm (tmpfs).
void BM_SaveAfterMoveToFileSevenBySeven(benchmark::State& state) {
  const char* folder = std::getenv("TAPGRID_BENCH_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(folder != nullptr ? folder : "/dev/shm") / "tapgrid-bench-magic";
  std::filesystem::create_directories(dir);
  FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
  MagicSquareEngine source;
  playLongGame(source, static_cast<std::size_t>(state.range(0)));
  const std::string text = source.savedGames.getText(kGameId, "");
  int flip = 0;
  for (auto _ : state) {
    // Two texts by turns, so that every write is a change.
    store.setText(kGameId, (flip++ % 2 == 0) ? text : text + " ");
  }
  state.counters["saved_bytes"] = static_cast<double>(text.size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAfterMoveToFileSevenBySeven)
    ->Arg(49)
    ->Arg(static_cast<std::int64_t>(kMaxHistoryBoards))
    ->Unit(benchmark::kMicrosecond);

// A whole move as the manager makes it: the entry checked, the history recorded, the cells
// shown and the game saved to memory; the number is taken out again by the next entry.
void BM_ConfirmAndSaveSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  playLongGame(run);
  MS_Manager& manager = run.manager();
  int flip = 0;
  for (auto _ : state) confirm(manager, 0, 0, flip++ % 2 == 0 ? "" : "20");
}
BENCHMARK(BM_ConfirmAndSaveSevenBySeven)->Unit(benchmark::kMicrosecond);

// An entry as above with the 7x7 board's running sums rewritten, through to the draw list
// of the next frame.
void BM_ConfirmToDrawListSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  playLongGame(run);
  MS_Manager& manager = run.manager();
  int flip = 0;
  for (auto _ : state) {
    confirm(manager, 0, 0, flip++ % 2 == 0 ? "" : "20");
    benchmark::DoNotOptimize(run.engine.drawList());
  }
}
BENCHMARK(BM_ConfirmToDrawListSevenBySeven)->Unit(benchmark::kMicrosecond);

// A digit typed and deleted again on the open keypad: the preview shown in the cell and
// hidden, each through to the next frame's draw list.
void BM_TypeWithPreviewToDrawListSevenBySeven(benchmark::State& state) {
  MagicSquareEngine run;
  playLongGame(run);
  MS_Manager& manager = run.manager();
  manager.gridElementCLicked({3, 3}, -1);
  MS_Keyboard& keypad = *manager.keyboardPlane->getComponent<MS_Keyboard>();
  for (auto _ : state) {
    keypad.setValOfKeyboard(4);
    benchmark::DoNotOptimize(run.engine.drawList());
    keypad.setValOfKeyboard(-1);
    benchmark::DoNotOptimize(run.engine.drawList());
  }
}
BENCHMARK(BM_TypeWithPreviewToDrawListSevenBySeven)->Unit(benchmark::kMicrosecond);

// The sums alone, as plain values: every line of a full 7x7 board.
void BM_LineSumsSevenBySeven(benchmark::State& state) {
  const Grid solution = MS_Solution::getSolutionMatrix(7);
  for (auto _ : state) benchmark::DoNotOptimize(lineSums(solution, 175));
}
BENCHMARK(BM_LineSumsSevenBySeven);

}  // namespace
