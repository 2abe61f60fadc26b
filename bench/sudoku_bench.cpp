// Sudoku figures: building and starting the play scene, one verify, the draw list and its
// paint list, undo and redo on a full board, and saving the game in progress after a move
// (its size and its atomic write).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/history.h"
#include "framework/saved_games.h"
#include "platform/engine.h"
#include "platform/file_settings_store.h"
#include "platform/paint_list.h"
#include "platform/services.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_data.h"
#include "sudoku/sudoku_manager.h"
#include "sudoku/sudoku_marks.h"
#include "sudoku/sudoku_rules.h"
#include "tests/platform/fixed_text_metrics.h"

namespace {

using namespace tapgrid;

// Drops every line, so long runs do not grow a log. The games in progress go to
// `savedGames`, in memory unless a file store is handed in.
struct SudokuEngine {
  explicit SudokuEngine(SettingsStore* savedGamesStore = nullptr)
      : engine(settings, savedGamesStore != nullptr ? *savedGamesStore : savedGames, services,
               random) {
    registerModule(engine, sudoku::gameModule());
  }
  sudoku::SudokuManager& manager() const {
    return *engine.scene()->find("Manager")->getComponent<sudoku::SudokuManager>();
  }
  MemorySettingsStore settings;
  MemorySettingsStore savedGames;
  QuietServices services;
  RandomSource random{1u};
  Engine engine;
};

sudoku::Grid gridOf(const std::string& text) {
  return sudoku::SudokuConstants::getGridFromString(text);
}

// Level 1 filled with its answer one entry at a time: the full board's history (57 boards).
History<sudoku::SudokuBoard> fullBoardHistory() {
  sudoku::SudokuData bank;
  bank.loadData();
  const sudoku::Grid problem = gridOf(bank.getProblem(0));
  const sudoku::Grid answer = gridOf(bank.getAnswer(0));
  History<sudoku::SudokuBoard> history{sudoku::boardOfProblem(problem)};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (problem[r][c] == -1) {
        history.record(sudoku::withEntry(history.current(), {r, c}, answer[r][c]));
      }
    }
  }
  return history;
}

// Level index 0 with every open cell entered through the manager, the answer's digit but
// in the last open cell, which holds a wrong one: a full board that is not solved, so that
// undo and redo never end the game.
void fillBoard(SudokuEngine& run) {
  run.engine.start(sudoku::kPlayScene);
  sudoku::SudokuData bank;
  bank.loadData();
  const sudoku::Grid problem = gridOf(bank.getProblem(0));
  const sudoku::Grid answer = gridOf(bank.getAnswer(0));
  sudoku::SudokuManager& manager = run.manager();
  MyPosTuple last(0, 0);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (problem[r][c] != -1) continue;
      manager.openOptionPanel({r, c});
      manager.userSelectedNumber(answer[r][c]);
      last = MyPosTuple(r, c);
    }
  }
  manager.openOptionPanel(last);
  manager.userSelectedNumber(answer[last.x()][last.y()] % 9 + 1);
}

// The longest history a game keeps: 1000 boards, entries going round the open cells.
void playLongGame(SudokuEngine& run) {
  run.engine.start(sudoku::kPlayScene);
  sudoku::SudokuData bank;
  bank.loadData();
  const sudoku::Grid problem = gridOf(bank.getProblem(0));
  sudoku::SudokuManager& manager = run.manager();
  int entries = 0;
  for (int k = 0; entries < static_cast<int>(kMaxHistoryBoards); k = (k + 1) % 81) {
    if (problem[k / 9][k % 9] != -1) continue;
    manager.openOptionPanel({k / 9, k % 9});
    manager.userSelectedNumber(entries % 9 + 1);
    ++entries;
  }
}

std::filesystem::path benchFolder(const char* name) {
  const char* folder = std::getenv("TAPGRID_BENCH_DIR");
  return std::filesystem::path(folder != nullptr ? folder : "/dev/shm") / name;
}

void BM_StartSudokuScene(benchmark::State& state) {
  SudokuEngine run;
  for (auto _ : state) {
    run.engine.start(sudoku::kPlayScene);
    benchmark::DoNotOptimize(run.engine.scene());
  }
}
BENCHMARK(BM_StartSudokuScene);

void BM_Verify(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  sudoku::SudokuManager& manager = run.manager();
  for (auto _ : state) manager.verifySudoku();
}
BENCHMARK(BM_Verify);

void BM_VerifyTap(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  const Vec3 centre = run.engine.scene()->find("Button_Verify")->worldPosition();
  for (auto _ : state) {
    run.engine.tapAt(centre.x, centre.y);
    run.engine.advance(0.2);
  }
}
BENCHMARK(BM_VerifyTap);

// Undo and redo of an entry on a full board through the controller: the history step, the
// one cell shown again, the moves label and the saved game (52 boards) written to memory.
void BM_UndoRedoFullBoard(benchmark::State& state) {
  SudokuEngine run;
  fillBoard(run);
  sudoku::SudokuManager& manager = run.manager();
  for (auto _ : state) {
    manager.undoLastEntry();
    manager.redoLastEntry();
  }
  state.counters["per_step_us"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["saved_bytes"] =
      static_cast<double>(run.savedGames.getText(sudoku::kGameId, "").size());
}
BENCHMARK(BM_UndoRedoFullBoard)->Unit(benchmark::kMicrosecond);

// The same steps on the history of board values alone, without the cells, the label or the
// save.
void BM_UndoRedoHistoryFullBoard(benchmark::State& state) {
  History<sudoku::SudokuBoard> history = fullBoardHistory();
  for (auto _ : state) {
    history.undo();
    benchmark::DoNotOptimize(history.current());
    history.redo();
    benchmark::DoNotOptimize(history.current());
  }
  state.counters["boards"] = static_cast<double>(history.boards().size());
}
BENCHMARK(BM_UndoRedoHistoryFullBoard);

// One entry on the full board's history (57 boards), saved through the desktop's crash-safe
// file store (see below for where).
void BM_EntryAndSaveToFileFullBoard(benchmark::State& state) {
  const std::filesystem::path dir = benchFolder("tapgrid-bench-sudoku-full");
  std::filesystem::create_directories(dir);
  {
    FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
    SudokuEngine run(&store);
    fillBoard(run);
    sudoku::SudokuManager& manager = run.manager();
    int digit = 0;
    for (auto _ : state) {
      manager.openOptionPanel({0, 0});
      manager.userSelectedNumber(digit++ % 9 + 1);
      manager.undoLastEntry();
    }
    state.counters["saved_bytes"] = static_cast<double>(store.getText(sudoku::kGameId, "").size());
    state.counters["per_save_us"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EntryAndSaveToFileFullBoard)->Unit(benchmark::kMicrosecond);

// The saved text of the full board's history built alone, as every undo and redo builds it.
void BM_SavedTextFullBoard(benchmark::State& state) {
  const History<sudoku::SudokuBoard> history = fullBoardHistory();
  const BoardCodec<sudoku::SudokuBoard> codec = sudoku::sudokuCodec();
  for (auto _ : state) {
    SavedGame game{0, 57, {}, history.position()};
    game.boards.reserve(history.boards().size());
    for (const sudoku::SudokuBoard& board : history.boards())
      game.boards.push_back(codec.encode(board));
    benchmark::DoNotOptimize(encodeSavedGame(game));
  }
}
BENCHMARK(BM_SavedTextFullBoard)->Unit(benchmark::kMicrosecond);

// One entry on the longest history (1000 boards), saved through the desktop's crash-safe file
// store: in TAPGRID_BENCH_DIR when set (a real disk), else in /dev/shm (tmpfs). The entry
// writes the same cell by turns, so every save is a change.
void BM_EntryAndSaveToFileLongestHistory(benchmark::State& state) {
  const std::filesystem::path dir = benchFolder("tapgrid-bench-sudoku");
  std::filesystem::create_directories(dir);
  {
    FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
    SudokuEngine run(&store);
    playLongGame(run);
    sudoku::SudokuManager& manager = run.manager();
    int digit = 0;
    for (auto _ : state) {
      manager.openOptionPanel({0, 0});
      manager.userSelectedNumber(digit++ % 9 + 1);
    }
    state.counters["saved_bytes"] = static_cast<double>(store.getText(sudoku::kGameId, "").size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EntryAndSaveToFileLongestHistory)->Unit(benchmark::kMicrosecond);

// The write alone: the longest saved text through the file store.
void BM_SaveToFileLongestHistory(benchmark::State& state) {
  const std::filesystem::path dir = benchFolder("tapgrid-bench-sudoku-write");
  std::filesystem::create_directories(dir);
  {
    FileSettingsStore store(dir / "games-in-progress", [](const std::string&) {});
    SudokuEngine source;
    playLongGame(source);
    const std::string text = source.savedGames.getText(sudoku::kGameId, "");
    int flip = 0;
    for (auto _ : state) store.setText(sudoku::kGameId, (flip++ % 2 == 0) ? text : text + " ");
    state.counters["saved_bytes"] = static_cast<double>(text.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToFileLongestHistory)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneDrawList(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  for (auto _ : state) benchmark::DoNotOptimize(run.engine.drawList());
}
BENCHMARK(BM_PlaySceneDrawList);

void BM_PlayScenePaintList(benchmark::State& state) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  const DrawList list = run.engine.drawList();
  const Viewport view(1280, 720);
  tapgrid::testing::FixedTextMetrics metrics;  // the figure leaves out a front end's measuring
  for (auto _ : state) {
    benchmark::DoNotOptimize(resolvePaintList(list, run.engine.looks(), view, metrics));
  }
}
BENCHMARK(BM_PlayScenePaintList);

}  // namespace

namespace {

// Entries a game in progress has made before the one measured: the history is Reset every
// this many, untimed, so the figure is an entry in a game and not the copying of a history
// at its 1000-board cap (BM_EntryAndSaveToFileLongestHistory measures that).
constexpr int kEntriesAGame = 64;

// `entry` over and over on a fresh play scene, Reset every kEntriesAGame entries.
template <class Entry>
void entriesInAGame(benchmark::State& state, Entry entry) {
  SudokuEngine run;
  run.engine.start(sudoku::kPlayScene);
  sudoku::SudokuManager& manager = run.manager();
  int made = 0;
  for (auto _ : state) {
    if (++made == kEntriesAGame) {
      state.PauseTiming();
      manager.resetLevel();
      made = 0;
      state.ResumeTiming();
    }
    entry(run, manager);
  }
}

// One digit entry as a player makes it, the picker opened on an open cell and a digit
// chosen, with the clash marking, the digit styles and the row, column and box highlights,
// through to the draw list of the next frame. Alternates a clashing and a fitting digit.
void BM_DigitEntryToDrawList(benchmark::State& state) {
  std::int32_t digit = 1;
  entriesInAGame(state, [&digit](SudokuEngine& run, sudoku::SudokuManager& manager) {
    manager.openOptionPanel({0, 2});
    manager.userSelectedNumber(digit);
    benchmark::DoNotOptimize(run.engine.drawList());
    digit = digit == 1 ? 7 : 1;
  });
}
BENCHMARK(BM_DigitEntryToDrawList)->Unit(benchmark::kMicrosecond);

// The same entry without the draw list: the manager's move, the history and the saved game,
// and the marking of every cell.
void BM_DigitEntry(benchmark::State& state) {
  std::int32_t digit = 1;
  entriesInAGame(state, [&digit](SudokuEngine&, sudoku::SudokuManager& manager) {
    manager.openOptionPanel({0, 2});
    manager.userSelectedNumber(digit);
    digit = digit == 1 ? 7 : 1;
  });
}
BENCHMARK(BM_DigitEntry)->Unit(benchmark::kMicrosecond);

// A pencil note toggled in notes mode, through to the draw list: the history and the save
// as for an entry, and the cell's small digits.
void BM_NoteToDrawList(benchmark::State& state) {
  bool notesOn = false;
  entriesInAGame(state, [&notesOn](SudokuEngine& run, sudoku::SudokuManager& manager) {
    if (!notesOn) notesOn = manager.toggleNotes();
    manager.openOptionPanel({0, 2});
    manager.userSelectedNumber(4);
    benchmark::DoNotOptimize(run.engine.drawList());
  });
}
BENCHMARK(BM_NoteToDrawList)->Unit(benchmark::kMicrosecond);

// The marking alone, as plain values: the clashes and the highlights of a full board.
void BM_ClashAndFocusMarks(benchmark::State& state) {
  sudoku::SudokuData bank;
  bank.loadData();
  const sudoku::Grid answer = gridOf(bank.getAnswer(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(sudoku::clashingCells(answer));
    benchmark::DoNotOptimize(sudoku::focusMarks(answer, MyPosTuple(4, 4)));
  }
}
BENCHMARK(BM_ClashAndFocusMarks);

}  // namespace
