// Typed numbers in the magic square: any keyboard text gets a verdict that agrees with the
// board, and any key names, cell taps and waits on the play scene (one a byte pair) keep the
// game's rules and the engine's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/play_bytes.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_invariants.h"
#include "magic_square/ms_rules.h"
#include "magic_square/scenes.h"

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
  tapgrid::fuzz::playBytes(
      {ms::kPlayScene, ms::MS_Constants::gameCurrentLevel, 5, 7, 0.01, ms::checkInvariants}, data,
      size);
  return 0;
}
