// The number-fill scaffold as a module: one scene, reached only by its name.
#pragma once

#include "framework/game_module.h"

namespace tapgrid::number_fill {

inline constexpr const char* kScaffoldScene = "MF_Scaffold";

// Not listed on the collection screen and given no launcher.
GameModule gameModule();

}  // namespace tapgrid::number_fill
