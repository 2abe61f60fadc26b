// The title of the tic-tac-toe menu, written on its own label when it starts.
#pragma once

#include <string>

#include "platform/component.h"

namespace tapgrid::tic_tac_toe {

class TTT_Title : public Component {
 public:
  void start() override;
  static std::string createColorfulString(const std::string& text, const std::string& color);
};

}  // namespace tapgrid::tic_tac_toe
