// Typed digits in Sudoku: any key names, taps and waits on the play scene (one a byte pair)
// keep Sudoku's rules and the engine's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/collection.h"
#include "framework/engine_invariants.h"
#include "fuzz/fuzz_check.h"
#include "platform/key_names.h"
#include "sudoku/keyboard.h"
#include "sudoku/scenes.h"
#include "sudoku/sudoku_invariants.h"

using tapgrid::fuzz::require;

namespace {

// Any text may reach the picker as a key name; only digits, the clear keys and Escape act.
void checkKeyName(const std::string& key) {
  const auto choice = tapgrid::sudoku::pickerKeyFor(key);
  if (!choice) return;
  require(choice->closes ? key == "Escape"
                         : (choice->value == -1 || (choice->value >= 1 && choice->value <= 9)),
          "a picker key closes, clears or picks 1-9");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkKeyName(std::string(reinterpret_cast<const char*>(data), size));
  tapgrid::MemorySettingsStore settings;
  tapgrid::RecordingServices services;
  tapgrid::RandomSource random(7);
  tapgrid::Engine engine(settings, services, random);
  require(tapgrid::registerAllScenes(engine).empty(), "every scene registers");
  settings.setInt("SudokuLevel", size > 0 ? data[0] % 10 : 0);
  require(engine.start(tapgrid::sudoku::kPlayScene), "the play scene opens");
  const std::vector<std::string>& keys = tapgrid::keyNames();
  // A few hundred steps reach every state of the picker; longer inputs only slow the runs.
  const std::size_t steps = std::min<std::size_t>(size, 513);
  for (std::size_t i = 1; i + 1 < steps && engine.sceneName() == tapgrid::sudoku::kPlayScene;
       i += 2) {
    const std::uint8_t what = data[i];
    const std::uint8_t which = data[i + 1];
    if (what % 4 == 0) {
      // A cell, so the picker opens: row and column from the byte.
      const std::string name =
          "Cell_" + std::to_string(which / 9 % 9) + "_" + std::to_string(which % 9);
      if (const tapgrid::GameObject* cell = engine.scene()->find(name)) {
        const tapgrid::Vec3 at = cell->worldPosition();
        engine.tapAt(at.x, at.y);
      }
    } else if (what % 4 == 1) {
      engine.advance(which / 1000.0);
    } else {
      engine.keyPress(keys[which % keys.size()]);
    }
    require(tapgrid::checkEngineInvariants(engine).empty(), "the engine invariants hold");
    require(tapgrid::sudoku::checkInvariants(*engine.scene()).empty(), "Sudoku's rules hold");
  }
  return 0;
}
