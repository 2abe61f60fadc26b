// The title of the tic-tac-toe menu.
#include "tic_tac_toe/ttt_title.h"

#include "framework/info_panel.h"
#include "platform/color_text.h"
#include "platform/game_object.h"

namespace tapgrid::tic_tac_toe {

// Writes the menu title onto the label of the component's own object, as two strings joined end to
// end, the first tagged black and the second red.
void TTT_Title::start() {
  setLabelText(&gameObject(),
               createColorfulString("TELL", "black") + createColorfulString("VORO", "red"));
}

std::string TTT_Title::createColorfulString(const std::string& text, const std::string& color) {
  return colorTagged(text, color);
}

}  // namespace tapgrid::tic_tac_toe
