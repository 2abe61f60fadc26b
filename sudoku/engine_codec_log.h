// The codec's diagnostics sent to the engine's debug log and standard output.
#pragma once

#include "platform/game_context.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

inline CodecLog engineCodecLog(const GameContext& context) {
  return {[&context](const std::string& line) { context.debugLog(line); },
          [&context](const std::string& line) { context.standardOutput(line); }};
}

}  // namespace tapgrid::sudoku
