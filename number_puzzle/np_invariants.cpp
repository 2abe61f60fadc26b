// The rules a live sliding-puzzle board must keep.
#include "number_puzzle/np_invariants.h"

#include "framework/info_panel.h"
#include "framework/manager_lookup.h"
#include "number_puzzle/np_game_info.h"
#include "number_puzzle/np_main_grid.h"
#include "number_puzzle/np_manager.h"
#include "number_puzzle/np_progress.h"
#include "number_puzzle/scenes.h"
#include "platform/game_context.h"
#include "platform/visuals.h"

namespace tapgrid::number_puzzle {

namespace {

// Compares a running play scene with the game's values and returns one line of text per mismatch,
// changing nothing. `checkInvariants` takes the expected size from the saved level, then joins the
// findings of `checkPlayRules` on the history and `checkCells` on the view with its own label and
// picture checks. An empty result can also mean that the scene is another one or has not started.
// An object without a label reads as empty text, which is also what a hole must show.
std::string textOf(const GameObject* object) {
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

std::string materialOf(const GameObject& object) {
  const auto* slot = object.getComponent<MaterialSlot>();
  return slot != nullptr ? slot->material() : std::string();
}

// Every cell shows the board's value for its place, in the look that value takes.
void checkCells(const NP_MainGrid& grid, const TileGrid& board,
                std::vector<std::string>& problems) {
  const auto& cells = grid.getMyGridElementArr();
  // The loop below indexes `cells[i]` for each row of the board, so the row counts must agree
  // before it runs.
  if (cells.size() != board.size()) {
    problems.push_back("the board has " + std::to_string(cells.size()) + " rows of cells for " +
                       std::to_string(board.size()) + " rows of tiles");
    return;
  }
  for (std::size_t i = 0; i < board.size(); ++i) {
    for (std::size_t j = 0; j < board[i].size() && j < cells[i].size(); ++j) {
      const std::int32_t value = board[i][j];
      const NP_GridElement& cell = *cells[i][j];
      const std::string where = "cell " + std::to_string(i) + "," + std::to_string(j);
      const bool hole = value < 0;
      if (textOf(cell.myChild) != (hole ? std::string() : std::to_string(value))) {
        problems.push_back(where + " shows another number");
      }
      const char* look = hole ? looks::kHoleMaterial : looks::kTileMaterial;
      if (materialOf(cell.gameObject()) != look) problems.push_back(where + " has the wrong look");
      // A press reports this stored position and `getMyValue` reads the board at it, so a cell
      // could look right and still act for another place.
      if (cell.getMyPos().x() != static_cast<int>(i) ||
          cell.getMyPos().y() != static_cast<int>(j)) {
        problems.push_back(where + " has another position");
      }
    }
  }
}

}  // namespace

// Works on plain values without a scene, and goes on after a broken rule, so one bad board can
// give several lines.
std::vector<std::string> checkPlayRules(const History<TileGrid>& history, std::int32_t moves,
                                        std::int32_t boardSize) {
  std::vector<std::string> problems;
  const TileGrid& shown = history.current();
  if (shown.size() != static_cast<std::size_t>(boardSize)) {
    problems.push_back("the board is not as large as the level says");
  }
  // Slides only swap a tile with the hole, so a solvable deal stays solvable.
  if (!isSolvable(shown)) {
    problems.push_back("the board does not hold each tile once and one hole, or cannot be solved");
  }
  const std::vector<TileGrid>& boards = history.boards();
  // Starts at 1 so that each board has one before it; a history with only the deal has no pair to
  // compare. The whole list is covered, not just the part up to the current position.
  for (std::size_t k = 1; k < boards.size(); ++k) {
    if (!isOneSlideApart(boards[k - 1], boards[k])) {
      problems.push_back("board " + std::to_string(k) +
                         " of the history is not one slide from the one before");
    }
  }
  // Every slide, undo and redo counts one, and each step to the board shown took one.
  if (static_cast<std::int64_t>(history.position()) > moves) {
    problems.push_back("the move count " + std::to_string(moves) + " is below the " +
                       std::to_string(history.position()) + " steps from the deal");
  }
  return problems;
}

std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> problems;
  if (scene.name() != kPlayScene) return problems;
  const auto* manager = componentOf<NP_Manager>(scene.find("Manager"));
  const auto* grid = componentOf<NP_MainGrid>(scene.find("Board"));
  if (manager == nullptr || grid == nullptr) return {"the manager or the board is missing"};
  // A manager that has not started gives no lines, but once it has, a null history is a broken
  // rule and must return before it is dereferenced.
  if (!manager->started()) return problems;
  const History<TileGrid>* history = manager->history();
  if (history == nullptr) return {"the manager is not wired"};

  // The level is read from the settings, not from the manager, so each is checked against the
  // other: level 0 expects a 3 x 3 board, level 2 a 5 x 5 one.
  const int level = NP_Progress::getLevel(scene.context().settings());
  if (manager->getBoardSize() != boardSizeOf(level)) {
    problems.push_back("the board size is not level + 3");
  }
  const std::vector<std::string> rules =
      checkPlayRules(*history, manager->getTotalMoves(), boardSizeOf(level));
  problems.insert(problems.end(), rules.begin(), rules.end());
  checkCells(*grid, manager->board(), problems);
  if (textOf(scene.find("Label_Level")) != "Level : " + std::to_string(level)) {
    problems.push_back("the level label is not the level");
  }
  if (textOf(scene.find("Label_Moves")) !=
      std::string(kTotalMovesPrefix) + std::to_string(manager->getTotalMoves())) {
    problems.push_back("the move label is not the move count");
  }
  const GameObject* success = scene.find("SuccessImage");
  const GameObject* failure = scene.find("FailureImage");
  // One picture alone, or none, keeps the rule, and so does a picture object that is absent.
  if (success != nullptr && failure != nullptr && success->activeInHierarchy() &&
      failure->activeInHierarchy()) {
    problems.push_back("both pictures are shown");
  }
  return problems;
}

}  // namespace tapgrid::number_puzzle
