// The rules a live tic-tac-toe match must keep.
#include "tic_tac_toe/ttt_invariants.h"

#include "framework/manager_lookup.h"
#include "platform/visuals.h"
#include "tic_tac_toe/ttt_constants.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_manager.h"
#include "tic_tac_toe/ttt_rules.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Checks a match on two levels and gathers the broken rules as lines of text. matchProblems looks
// at the value alone: countMarks tallies the marks, then checkOutcome holds the tally and the
// completed lines against the status. checkInvariants finds the controller and its board in the
// match scene, runs matchProblems on the controller's value, and then compares the cells, the
// result panel and the turn label with it. An object without a label reads as empty text.
std::string textOf(const GameObject* object) {
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

// x counts the cells holding 0 and o those holding 1.
struct Counts {
  int x = 0;
  int o = 0;
};

Counts countMarks(const TTT_Board& board, std::vector<std::string>& problems) {
  Counts counts;
  for (std::int32_t r = 0; r < board.size(); ++r) {
    for (std::int32_t c = 0; c < board.size(); ++c) {
      const std::int32_t value = board.at({r, c});
      if (value != TTT_Constants::emptyGridValue && value != 0 && value != 1) {
        // A foreign value is reported here and then counts for neither player.
        problems.push_back("cell " + std::to_string(r) + "," + std::to_string(c) + " holds " +
                           std::to_string(value));
      }
      counts.x += value == 0 ? 1 : 0;
      counts.o += value == 1 ? 1 : 0;
    }
  }
  return counts;
}

void checkOutcome(const MatchState& match, TTT_ResultStatus status, Counts counts,
                  std::vector<std::string>& problems) {
  const TTT_Board& board = match.board;
  const bool xLine = holdsALine(board, 0);
  const bool oLine = holdsALine(board, 1);
  switch (status) {
    case TTT_ResultStatus::InProgress:
      if (xLine || oLine) problems.push_back("a completed line in a match in progress");
      // Player 0 opens, so the lead in marks equals the number of the player to move: with 3 marks
      // to 2, playerTurn must be 1.
      if (match.playerTurn != counts.x - counts.o) {
        problems.push_back("the turn is not the player with fewer marks");
      }
      // The computer's answer belongs to the same step as the player's mark, so a match in
      // progress must not rest on the computer's turn.
      if (match.computerPlayerNum == 1 && match.playerTurn == 1) {
        problems.push_back("the computer has not answered");
      }
      break;
    case TTT_ResultStatus::Won:
      // After a win playerTurn still names the winner, so the line is looked for under that
      // number.
      if (!holdsALine(board, match.playerTurn)) problems.push_back("a win without a line");
      if (xLine && oLine) problems.push_back("both players hold a line");
      break;
    case TTT_ResultStatus::Tied:
      if (xLine || oLine) problems.push_back("a draw with a completed line");
      // A drawn 3 x 3 board holds 5 + 4 = 9 marks.
      if (counts.x + counts.o != board.size() * board.size()) {
        problems.push_back("a draw on a board with empty cells");
      }
      break;
  }
}

// Each cell shows the match's value there: the player's symbol, or the bare one in red.
void checkCells(const TTT_MainGrid& grid, const TTT_Manager& manager,
                std::vector<std::string>& problems) {
  const TTT_Board& board = manager.board();
  for (std::int32_t r = 0; r < board.size(); ++r) {
    for (std::int32_t c = 0; c < board.size(); ++c) {
      const MyPosTuple pos(r, c);
      const std::int32_t value = board.at(pos);
      const std::string where = "cell " + std::to_string(r) + "," + std::to_string(c);
      const TTT_GridElement* element = grid.elementAt(pos);
      if (element == nullptr) {
        problems.push_back(where + " has no view");
        continue;
      }
      const std::string shown = textOf(element->myChild);
      const std::string plain = manager.getPlayerSymbol(value);
      // An empty cell has no symbol to colour, so its red form is empty text without tags.
      const std::string red =
          value == TTT_Constants::emptyGridValue
              ? std::string()
              : "<color=red>" + manager.getPlayerSymbolWithoutColor(value) + "</color>";
      // Either form passes whatever the status is, because the winning cells turn red one after
      // another.
      if (shown != plain && shown != red) problems.push_back(where + " shows \"" + shown + "\"");
    }
  }
}

}  // namespace

std::vector<std::string> matchProblems(const MatchState& match, TTT_ResultStatus status) {
  std::vector<std::string> problems;
  const Counts counts = countMarks(match.board, problems);
  // The players alternate, so X leads by 0 or 1: 5 marks to 4 fit, 5 to 3 do not.
  if (counts.x - counts.o != 0 && counts.x - counts.o != 1) {
    problems.push_back("X has " + std::to_string(counts.x) + " marks and O " +
                       std::to_string(counts.o));
  }
  checkOutcome(match, status, counts, problems);
  return problems;
}

std::vector<std::string> checkInvariants(const Scene& scene) {
  if (scene.name() != kMatchScene) return {};
  const auto* manager = componentOf<TTT_Manager>(scene.findFirstWithTag(kGameManagerTag));
  const auto* grid =
      componentOf<TTT_MainGrid>(manager != nullptr ? manager->ttt_MainGrid : nullptr);
  // The checks below use both objects, so a missing one is returned as the only problem.
  if (manager == nullptr || grid == nullptr) return {"the match has no controller or no board"};
  std::vector<std::string> problems = matchProblems(manager->match(), manager->getMatchStatus());
  if (manager->board().size() != manager->getBoardSize()) {
    problems.push_back("the board is not the level's size");
  }
  checkCells(*grid, *manager, problems);
  if (manager->messageBg != nullptr && manager->messageBg->activeSelf() && manager->takesMoves()) {
    problems.push_back("the result is shown during a match in progress");
  }
  if (manager->gameInfo != nullptr &&
      textOf(manager->gameInfo->playerNum) != manager->getTurnString()) {
    problems.push_back("the turn label is not the player to move");
  }
  return problems;
}

}  // namespace tapgrid::tic_tac_toe
