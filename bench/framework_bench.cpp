// Engine and framework costs on the largest board: taps, routines, the draw list, scene builds.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/constants.h"
#include "framework/grid_layout.h"
#include "framework/manager_lookup.h"
#include "platform/engine.h"
#include "platform/visuals.h"

namespace tapgrid {
namespace {

constexpr int kBoardSize = 20;  // the largest board any game lays out

// Counts the actions that reach it, as a game's controller would receive them.
class CountingManager final : public Component {
 public:
  void cellTapped(const MyPosTuple& position) {
    checksum += position.x() * kBoardSize + position.y();
  }
  long checksum = 0;
};

class BenchCell final : public ManagedTappable<CountingManager> {
 public:
  explicit BenchCell(MyPosTuple position)
      : ManagedTappable({-0.07f, 0.1f, 0.1f}), myPos(position) {}
  MyPosTuple myPos;

 protected:
  void pressAction() override {
    withController([this](CountingManager& manager) { manager.cellTapped(myPos); });
  }
};

// Lays out its board when it starts, the way every game controller does.
class BenchBoard final : public Component {
 public:
  explicit BenchBoard(int boards) : boards_(boards) {}
  void start() override {
    const Template cellTemplate = [](GameObject& cell) {
      cell.addComponent<MaterialSlot>("cell");
      cell.setTappable(true);
    };
    for (int b = 0; b < boards_; ++b) {
      GameObject& board = scene().createObject("Board_" + std::to_string(b));
      cells = layoutGrid(scene(), cellTemplate, board, kBoardSize,
                         GridBounds{-4.0f, 6.0f, -3.2f, 4.0f}, 0.05f, static_cast<float>(b),
                         [this](GameObject& cell, const MyPosTuple& position) {
                           addCellContents(cell, position);
                         });
    }
  }
  CellGrid cells;

 private:
  void addCellContents(GameObject& cell, const MyPosTuple& position) {
    const int value = position.x() * kBoardSize + position.y();
    cell.setName("Cell_" + std::to_string(position.x()) + "_" + std::to_string(position.y()));
    cell.addComponent<BenchCell>(position).gameManager = &gameObject();
    // A child label, so its rectangle composes through the cell's transform.
    GameObject& label = scene().createObject("Label", &cell);
    label.setLocalPosition({0.0f, 0.0f, -0.1f});
    const std::string text = std::to_string(value % 100);
    label.addComponent<TextLabel>(value % 2 == 0 ? text : "<color=red>" + text + "</color>");
  }

  int boards_;
};

void buildBoardScene(Scene& scene, int boards) {
  GameObject& manager = scene.createObject("Manager");
  manager.setTag(kGameManagerTag);
  manager.addComponent<CountingManager>();
  manager.addComponent<BenchBoard>(boards);
}

struct BenchEngine {
  explicit BenchEngine(int boards = 1) {
    engine.registerScene("Board", [boards](Scene& scene) { buildBoardScene(scene, boards); });
    engine.start("Board");
  }
  BenchBoard& board() const {
    return *engine.scene()->findFirstWithTag(kGameManagerTag)->getComponent<BenchBoard>();
  }

  MemorySettingsStore settings;
  RecordingServices services;
  RandomSource random{1u};
  Engine engine{settings, services, random};
};

// One player tap: hit-testing among 400 cells, then its whole press advanced to the action.
void BM_TapThroughPress(benchmark::State& state) {
  BenchEngine bench;
  const CellGrid& cells = bench.board().cells;
  int next = 0;
  for (auto _ : state) {
    const GameObject& cell = *cells[next / kBoardSize][next % kBoardSize];
    const Vec3 centre = cell.worldPosition();
    benchmark::DoNotOptimize(bench.engine.tapAt(centre.x, centre.y));
    bench.engine.advance(0.2);
    next = (next + 1) % (kBoardSize * kBoardSize);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapThroughPress);

// Many presses in flight at once, resumed frame by frame at 60 Hz until all have acted.
void BM_OverlappingRoutines(benchmark::State& state) {
  BenchEngine bench;
  const CellGrid& cells = bench.board().cells;
  const int presses = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int p = 0; p < presses; ++p) {
      const int index = p % (kBoardSize * kBoardSize);
      cells[index / kBoardSize][index % kBoardSize]->getComponent<BenchCell>()->onTap();
    }
    while (bench.engine.nextDeadline()) bench.engine.advance(1.0 / 60.0);
  }
  // Each press is three routine steps.
  state.SetItemsProcessed(state.iterations() * presses * 3);
}
BENCHMARK(BM_OverlappingRoutines)->Arg(400)->Arg(4000);

// The draw list of two 20 x 20 boards: 800 cells, each with a child label.
void BM_BuildDrawList(benchmark::State& state) {
  BenchEngine bench(2);
  std::size_t items = 0;
  for (auto _ : state) {
    const DrawList list = buildDrawList(*bench.engine.scene());
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(items);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(items));
}
BENCHMARK(BM_BuildDrawList);

// A fresh play scene: tear down the old one, build, start and lay out a 20 x 20 board.
void BM_SceneBuildAndStart(benchmark::State& state) {
  BenchEngine bench;
  for (auto _ : state) {
    bench.engine.start("Board");
    benchmark::DoNotOptimize(bench.engine.scene());
  }
  state.counters["objects"] = static_cast<double>(bench.engine.scene()->objects().size());
}
BENCHMARK(BM_SceneBuildAndStart);

}  // namespace
}  // namespace tapgrid
