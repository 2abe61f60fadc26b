// The two cell materials of the N-queens board, on the play scene's manager object.
#pragma once

#include <string>

#include "platform/component.h"

namespace tapgrid::n_queens {

class N_Queen_Resource_Manager : public Component {
 public:
  std::string filledCellMaterial;  // an attacked cell or a queen's cell
  std::string emptyCellMaterial;   // a free cell
};

}  // namespace tapgrid::n_queens
