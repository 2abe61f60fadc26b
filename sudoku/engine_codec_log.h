// The codec's diagnostics sent to the engine's debug log and standard output.
#pragma once

#include "platform/engine.h"
#include "sudoku/sudoku_constants.h"

namespace tapgrid::sudoku {

inline CodecLog engineCodecLog(Engine& engine) {
  return {[&engine](const std::string& line) { engine.debugLog(line); },
          [&engine](const std::string& line) { engine.standardOutput(line); }};
}

}  // namespace tapgrid::sudoku
