// Typed numbers in the magic square: any keyboard text gets a verdict that agrees with the
// board, and any key names, cell taps and waits on the play scene (one a byte pair) keep the
// game's rules and the engine's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/collection.h"
#include "framework/engine_invariants.h"
#include "fuzz/fuzz_check.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_invariants.h"
#include "magic_square/ms_rules.h"
#include "magic_square/scenes.h"
#include "platform/key_names.h"

using tapgrid::fuzz::require;
namespace ms = tapgrid::magic_square;

namespace {

// The verdict on the text for cell [0, 0] of a 3x3 board holding 5 at [1, 1].
void checkVerdict(const std::string& text) {
  const std::int32_t parsed = ms::parseEntry(text);
  if (parsed != -1)
    require(ms::parseEntry(std::to_string(parsed)) == parsed, "a number reads back");
  ms::Grid board(3, std::vector<std::int32_t>(3, -1));
  board[1][1] = 5;
  const ms::EntryCheck check = ms::checkEntry(board, {0, 0}, text);
  if (check.verdict == ms::EntryVerdict::accept) {
    require(ms::isValidValue(check.value, 3) && check.value != 5, "an accepted number fits");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkVerdict(std::string(reinterpret_cast<const char*>(data), size));
  tapgrid::MemorySettingsStore settings;
  tapgrid::RecordingServices services;
  tapgrid::RandomSource random(7);
  tapgrid::Engine engine(settings, services, random);
  require(tapgrid::registerAllScenes(engine).empty(), "every scene registers");
  settings.setInt(ms::MS_Constants::gameCurrentLevel, size > 0 ? data[0] % 5 : 0);
  require(engine.start(ms::kPlayScene), "the play scene opens");
  const std::vector<std::string>& keys = tapgrid::keyNames();
  // A few hundred steps reach every state of the keyboard; longer inputs only slow the runs.
  const std::size_t steps = std::min<std::size_t>(size, 513);
  for (std::size_t i = 1; i + 1 < steps && engine.sceneName() == ms::kPlayScene; i += 2) {
    const std::uint8_t what = data[i];
    const std::uint8_t which = data[i + 1];
    if (what % 4 == 0) {
      const std::string name =
          "Cell_" + std::to_string(which / 7 % 7) + "_" + std::to_string(which % 7);
      if (const tapgrid::GameObject* cell = engine.scene()->find(name)) {
        const tapgrid::Vec3 at = cell->worldPosition();
        engine.tapAt(at.x, at.y);
      }
    } else if (what % 4 == 1) {
      engine.advance(which / 100.0);
    } else {
      engine.keyPress(keys[which % keys.size()]);
    }
    require(tapgrid::checkEngineInvariants(engine).empty(), "the engine invariants hold");
    require(ms::checkInvariants(*engine.scene()).empty(), "the magic square's rules hold");
  }
  return 0;
}
