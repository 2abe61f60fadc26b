// Typed digits in Sudoku: any key names, taps and waits on the play scene (one a byte pair)
// keep Sudoku's rules and the engine's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/play_bytes.h"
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
  // A cell tap opens the picker, whose keys then act.
  tapgrid::fuzz::playBytes(
      {tapgrid::sudoku::kPlayScene, "SudokuLevel", 10, 9, 0.001, tapgrid::sudoku::checkInvariants},
      data, size);
  return 0;
}
