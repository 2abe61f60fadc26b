// The rules a live tic-tac-toe match must keep.
#include "tic_tac_toe/ttt_invariants.h"

#include "framework/manager_lookup.h"
#include "platform/visuals.h"
#include "tic_tac_toe/ttt_board.h"
#include "tic_tac_toe/ttt_constants.h"
#include "tic_tac_toe/ttt_main_grid.h"
#include "tic_tac_toe/ttt_manager.h"
#include "tic_tac_toe/ttt_scene_names.h"

namespace tapgrid::tic_tac_toe {

namespace {

bool holdsALine(const TTT_Board& board, std::int32_t player) {
  for (std::int32_t index = 0; index < lineCount(board.size()); ++index) {
    bool whole = true;
    for (const MyPosTuple& cell : lineCells(board.size(), index)) whole &= board.at(cell) == player;
    if (whole) return true;
  }
  return false;
}

std::string textOf(const GameObject* object) {
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

struct Counts {
  int x = 0;
  int o = 0;
};

// Every cell holds a known value, and its view shows that value.
Counts checkCells(const TTT_MainGrid& grid, const TTT_Manager& manager,
                  std::vector<std::string>& problems) {
  Counts counts;
  const TTT_Board& board = grid.board();
  for (std::int32_t r = 0; r < board.size(); ++r) {
    for (std::int32_t c = 0; c < board.size(); ++c) {
      const MyPosTuple pos(r, c);
      const std::int32_t value = board.at(pos);
      const std::string where = "cell " + std::to_string(r) + "," + std::to_string(c);
      if (value != TTT_Constants::emptyGridValue && value != 0 && value != 1) {
        problems.push_back(where + " holds " + std::to_string(value));
      }
      counts.x += value == 0 ? 1 : 0;
      counts.o += value == 1 ? 1 : 0;
      const TTT_GridElement* element = grid.elementAt(pos);
      if (element == nullptr) {
        problems.push_back(where + " has no view");
        continue;
      }
      if (element->getMyValue() != value) problems.push_back(where + " shows another value");
      const std::string shown = textOf(element->myChild);
      const std::string plain = manager.getPlayerSymbol(value);
      const std::string red =
          value == TTT_Constants::emptyGridValue
              ? std::string()
              : "<color=red>" + manager.getPlayerSymbolWithoutColor(value) + "</color>";
      if (shown != plain && shown != red) problems.push_back(where + " shows \"" + shown + "\"");
    }
  }
  return counts;
}

void checkOutcome(const TTT_MainGrid& grid, const TTT_Manager& manager, Counts counts,
                  std::vector<std::string>& problems) {
  const TTT_Board& board = grid.board();
  const bool xLine = holdsALine(board, 0);
  const bool oLine = holdsALine(board, 1);
  switch (manager.getMatchStatus()) {
    case TTT_ResultStatus::InProgress:
      if (xLine || oLine) problems.push_back("a completed line in a match in progress");
      if (manager.getPlayerTurn() != counts.x - counts.o) {
        problems.push_back("the turn is not the player with fewer marks");
      }
      break;
    case TTT_ResultStatus::Won:
      if (!holdsALine(board, manager.getPlayerTurn())) problems.push_back("a win without a line");
      if (xLine && oLine) problems.push_back("both players hold a line");
      break;
    case TTT_ResultStatus::Tied:
      if (xLine || oLine) problems.push_back("a draw with a completed line");
      if (counts.x + counts.o != board.size() * board.size()) {
        problems.push_back("a draw on a board with empty cells");
      }
      break;
  }
}

}  // namespace

std::vector<std::string> checkInvariants(const Scene& scene) {
  if (scene.name() != kMatchScene) return {};
  const auto* manager = componentOf<TTT_Manager>(scene.findFirstWithTag(kGameManagerTag));
  const auto* grid =
      componentOf<TTT_MainGrid>(manager != nullptr ? manager->ttt_MainGrid : nullptr);
  if (manager == nullptr || grid == nullptr) return {"the match has no controller or no board"};
  std::vector<std::string> problems;
  if (grid->board().size() != manager->getBoardSize()) problems.push_back("the board size differs");
  const Counts counts = checkCells(*grid, *manager, problems);
  if (counts.x - counts.o != 0 && counts.x - counts.o != 1) {
    problems.push_back("X has " + std::to_string(counts.x) + " marks and O " +
                       std::to_string(counts.o));
  }
  if (counts.x + counts.o != manager->getTotalClicks()) {
    problems.push_back("the move count is not the number of marks");
  }
  checkOutcome(*grid, *manager, counts, problems);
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
