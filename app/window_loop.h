// The desktop window: input to taps, game time from the real clock, frames on change only.
#pragma once

#include "app/command_line.h"
#include "platform/engine.h"

namespace tapgrid {

// Runs until the window is closed or the game quits; returns the exit status.
int runWindow(Engine& engine, const Options& options);

}  // namespace tapgrid
