// Sudoku's rules over plain values: verify, the next hint and the cyclic level change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/my_pos_tuple.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

// The board is solved exactly when its grid text is the answer text.
bool matchesAnswer(const Grid& board, const std::string& answer);

struct Hint {
  MyPosTuple cell;
  std::int32_t value;
};

// The first empty cell in reading order, with the answer's value there. A wrong entry is
// not empty, so hints never correct it; a board without empty cells gets no hint.
std::optional<Hint> nextHint(const Grid& board, const std::string& answer,
                             const CodecLog& log = {});

// The level index after `stored`, 0 after `highest`; defined for every stored value.
std::int32_t nextLevelIndex(std::int32_t stored, std::int32_t highest);
// The level index before `stored`, `highest` before 0; defined for every stored value.
std::int32_t previousLevelIndex(std::int32_t stored, std::int32_t highest);
// The level shown to the player: the stored index + 1, held at the top of the int range.
std::int32_t displayLevelOf(std::int32_t stored);

}  // namespace tapgrid::sudoku
