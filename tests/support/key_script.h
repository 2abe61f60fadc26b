// Keyboard-only play in tests: key lines run through the real script runner, and the keys
// that take the board cursor to a cell.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/script_runner.h"

namespace tapgrid::testing {

// Runs the lines as one script; every line must succeed. Returns what it printed.
inline std::string runScript(Engine& engine, const std::vector<std::string>& lines) {
  std::ostringstream out;
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  std::istringstream in(script);
  ScriptRunner runner(engine, out);
  EXPECT_EQ(runner.run(in), 0) << out.str();
  EXPECT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
  return out.str();
}

// From wherever the cursor is (shown or not) to the cell at row, column of a board `size`
// high: up to the top row (the first arrow only shows the cursor), to the row's start,
// then down and right.
inline void appendCursorTo(std::vector<std::string>& lines, int size, int row, int column) {
  for (int i = 0; i <= size; ++i) lines.emplace_back("key ArrowUp");
  lines.emplace_back("key Home");
  for (int i = 0; i < row; ++i) lines.emplace_back("key ArrowDown");
  for (int i = 0; i < column; ++i) lines.emplace_back("key ArrowRight");
}

}  // namespace tapgrid::testing
