// The title of the tic-tac-toe menu.
#include "tic_tac_toe/ttt_title.h"

#include "framework/info_panel.h"
#include "platform/game_object.h"
#include "tic_tac_toe/ttt_colorful_string.h"

namespace tapgrid::tic_tac_toe {

void TTT_Title::start() {
  setLabelText(&gameObject(),
               createColorfulString("TELL", "black") + createColorfulString("VORO", "red"));
}

std::string TTT_Title::createColorfulString(const std::string& text, const std::string& color) {
  return colorful(text, color);
}

}  // namespace tapgrid::tic_tac_toe
