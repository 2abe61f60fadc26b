// Rules the engine and the press animation keep in every scene, checked by the soak tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace tapgrid {

// One line per broken rule: the running scene is a registered one, every object with no
// press in flight is back at its resting scale, and every waiting routine belongs to an
// object of the scene that is still in play.
std::vector<std::string> checkEngineInvariants(const Engine& engine);

// The pieces of a message in one text. Invariant messages are built with it: GCC 12 warns
// falsely (restrict) on chains of operator+ that start with a literal.
std::string joined(std::initializer_list<std::string_view> pieces);

}  // namespace tapgrid
