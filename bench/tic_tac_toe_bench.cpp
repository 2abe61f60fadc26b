// Tic-tac-toe figures: the computer's move, the win test and the start of a match, all on
// the largest board.
#include <benchmark/benchmark.h>

#include "framework/game_module.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "tic_tac_toe/scenes.h"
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

}  // namespace
