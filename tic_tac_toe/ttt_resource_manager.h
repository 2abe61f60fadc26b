// The tic-tac-toe resource component of the manager object: cells keep a reference to it.
#pragma once

#include "platform/component.h"

namespace tapgrid::tic_tac_toe {

// Holds nothing: the symbols and colours are the match controller's.
class TTT_ResourceManager : public Component {};

}  // namespace tapgrid::tic_tac_toe
