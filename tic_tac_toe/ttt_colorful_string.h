// Colour mark-up for tic-tac-toe texts: "<color=blue>O</color>".
#pragma once

#include <string>

namespace tapgrid::tic_tac_toe {

inline std::string colorful(const std::string& text, const std::string& color) {
  return "<color=" + color + ">" + text + "</color>";
}

}  // namespace tapgrid::tic_tac_toe
