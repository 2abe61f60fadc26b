// The tic-tac-toe result panel.
#include "tic_tac_toe/ttt_match_result.h"

#include "framework/info_panel.h"

namespace tapgrid::tic_tac_toe {

// Picks the headline from the status, then writes the name as passed in, for a draw as well as a
// win. A match in progress returns before either label is touched.
void TTT_MatchResult::setUpMatchResult(TTT_ResultStatus result, std::int32_t /*playerNumber*/,
                                       const std::string& playerName) {
  switch (result) {
    case TTT_ResultStatus::Won:
      setLabelText(matchResult, "W I N N E R !");
      break;
    case TTT_ResultStatus::Tied:
      setLabelText(matchResult, "DRAW");
      break;
    case TTT_ResultStatus::InProgress:
      return;
  }
  setLabelText(winnerName, playerName);
}

}  // namespace tapgrid::tic_tac_toe
