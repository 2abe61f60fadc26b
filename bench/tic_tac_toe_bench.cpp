// Tic-tac-toe figures: the computer's move, the win test, the start of a match, undo and
// redo, and saving the match in progress (its size and its atomic write), all on the
// largest board.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/game_module.h"
#include "framework/history.h"
#include "platform/engine.h"
#include "platform/file_settings_store.h"
#include "platform/services.h"
#include "tic_tac_toe/scenes.h"
#include "tic_tac_toe/ttt_manager.h"
#include "tic_tac_toe/ttt_match_codec.h"
#include "tic_tac_toe/ttt_rules.h"

namespace {

using namespace tapgrid;
using namespace tapgrid::tic_tac_toe;

constexpr std::int32_t kLargest = 7;

// Every cell but the last two taken, with no line complete and none one short for O:
// the computer has to go through every rule.
TTT_Board nearlyFull() {
  TTT_Board board(kLargest);
  for (std::int32_t r = 0; r < kLargest; ++r) {
    for (std::int32_t c = 0; c < kLargest; ++c) {
      board.set({r, c}, ((r / 2) + c) % 2);
    }
  }
  board.set({6, 5}, -1);
  board.set({6, 6}, -1);
  return board;
}

void BM_ComputerMoveEmpty7x7(benchmark::State& state) {
  const TTT_Board board(kLargest);
  RandomSource random(1u);
  for (auto _ : state) benchmark::DoNotOptimize(checkCompouterNextPos(board, 0, 1, random));
}
BENCHMARK(BM_ComputerMoveEmpty7x7);

void BM_ComputerMoveNearlyFull7x7(benchmark::State& state) {
  const TTT_Board board = nearlyFull();
  RandomSource random(1u);
  for (auto _ : state) benchmark::DoNotOptimize(checkCompouterNextPos(board, 0, 1, random));
}
BENCHMARK(BM_ComputerMoveNearlyFull7x7);

// The worst case for the win test: every line through the mark is tried to its end.
void BM_WinTest7x7(benchmark::State& state) {
  TTT_Board board(kLargest);
  for (std::int32_t k = 0; k + 1 < kLargest; ++k) {
    board.set({3, k}, 0);
    board.set({k, 3}, 0);
    board.set({k, k}, 0);
    board.set({k, kLargest - 1 - k}, 0);
  }
  const MyPosTuple centre(3, 3);
  for (auto _ : state) benchmark::DoNotOptimize(verifyIfPlayerWin(board, centre, 0));
}
BENCHMARK(BM_WinTest7x7);

// Drops every line, so long runs do not grow a log.
void BM_StartMatch7x7(benchmark::State& state) {
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random(1u);
  Engine engine(settings, services, random);
  registerModule(engine, gameModule());
  settings.setInt("TTT_Level", 4);
  for (auto _ : state) {
    engine.start(kMatchScene);
    benchmark::DoNotOptimize(engine.scene());
  }
}
BENCHMARK(BM_StartMatch7x7);

// A friends' 7 x 7 match of 48 marks and no line, X and O by turns: the longest history
// a 7 x 7 match keeps (49 boards), one cell short of a draw, so undo and redo never end it.
std::vector<MyPosTuple> longestMatchMoves() {
  std::vector<MyPosTuple> xs;
  std::vector<MyPosTuple> os;
  for (std::int32_t r = 0; r < kLargest; ++r) {
    for (std::int32_t c = 0; c < kLargest; ++c) {
      (((r / 2) + c) % 2 == 0 ? xs : os).emplace_back(r, c);
    }
  }
  // 25 cells of one pattern and 24 of the other: the last of the larger stays empty.
  std::vector<MyPosTuple>& more = xs.size() > os.size() ? xs : os;
  more.pop_back();
  std::vector<MyPosTuple> moves;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    moves.push_back(xs[i]);
    moves.push_back(os[i]);
  }
  return moves;
}

// Drops every line, so long runs do not grow a log; `savedGames` is where the match in
// progress is written.
struct MatchEngine {
  explicit MatchEngine(SettingsStore& savedGames) : engine(settings, savedGames, services, random) {
    registerModule(engine, gameModule());
    settings.setInt("TTT_Level", 4);
    settings.setInt("isOpponentComputer", -1);
    engine.start(kMatchScene);
    for (const MyPosTuple& cell : longestMatchMoves()) manager().gridElementCLicked(cell);
  }
  TTT_Manager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<TTT_Manager>();
  }
  MemorySettingsStore settings;
  QuietServices services;
  RandomSource random{1u};
  Engine engine;
};

// Undo and redo of the last mark of the longest match: the history step, the 49 cells and
// the turn label shown again, and the saved match written to memory.
void BM_UndoRedoLongestMatch7x7(benchmark::State& state) {
  MemorySettingsStore savedGames;
  MatchEngine run(savedGames);
  TTT_Manager& manager = run.manager();
  for (auto _ : state) {
    manager.undoLastMove();
    manager.redoLastMove();
  }
  state.counters["per_step_us"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["marks"] = static_cast<double>(manager.getTotalClicks());
  state.counters["saved_bytes"] = static_cast<double>(savedGames.getText(kGameId, "").size());
}
BENCHMARK(BM_UndoRedoLongestMatch7x7)->Unit(benchmark::kMicrosecond);

// The same steps on the values alone: the history's index and the saved line of the board
// then shown, without cells, labels or the store.
void BM_UndoRedoValues7x7(benchmark::State& state) {
  History<MatchState> history(freshMatch(kLargest, -1));
  for (const MyPosTuple& cell : longestMatchMoves()) {
    history.record(playMark(history.current(), cell, [](std::int32_t) { return -1; })->next);
  }
  for (auto _ : state) {
    history.undo();
    benchmark::DoNotOptimize(encodeMatch(history.current()));
    history.redo();
    benchmark::DoNotOptimize(encodeMatch(history.current()));
  }
}
BENCHMARK(BM_UndoRedoValues7x7);

// A move and its save through the desktop's crash-safe file store: the last mark of the
// longest match taken back and played again, each step written whole (encoding included)
// to TAPGRID_BENCH_DIR when set (a real disk), else to /dev/shm (tmpfs).
void BM_SaveAfterMoveToFile7x7(benchmark::State& state) {
  const char* folder = std::getenv("TAPGRID_BENCH_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(folder != nullptr ? folder : "/dev/shm") / "tapgrid-bench-ttt";
  std::filesystem::create_directories(dir);
  {
    FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
    MatchEngine run(store);
    TTT_Manager& manager = run.manager();
    for (auto _ : state) {
      manager.undoLastMove();
      manager.redoLastMove();
    }
    state.counters["per_save_us"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["saved_bytes"] = static_cast<double>(store.getText(kGameId, "").size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAfterMoveToFile7x7)->Unit(benchmark::kMicrosecond);

}  // namespace
