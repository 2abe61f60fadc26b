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

std::string textOf(const GameObject* object) {
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

std::string materialOf(const GameObject& object) {
  const auto* slot = object.getComponent<MaterialSlot>();
  return slot != nullptr ? slot->material() : std::string();
}

// Every cell shows the value the board holds, in the look that value takes.
void checkCells(const NP_MainGrid& grid, std::vector<std::string>& problems) {
  const TileGrid& values = grid.getValues();
  const auto& cells = grid.getMyGridElementArr();
  if (cells.size() != values.size()) {
    problems.push_back("the board has " + std::to_string(cells.size()) + " rows of cells for " +
                       std::to_string(values.size()) + " rows of values");
    return;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values[i].size() && j < cells[i].size(); ++j) {
      const std::int32_t value = values[i][j];
      const NP_GridElement& cell = *cells[i][j];
      const std::string where = "cell " + std::to_string(i) + "," + std::to_string(j);
      const bool hole = value < 0;
      if (cell.getMyValue() != value) problems.push_back(where + " keeps another value");
      if (textOf(cell.myChild) != (hole ? std::string() : std::to_string(value))) {
        problems.push_back(where + " shows another number");
      }
      const char* look = hole ? looks::kHoleMaterial : looks::kTileMaterial;
      if (materialOf(cell.gameObject()) != look) problems.push_back(where + " has the wrong look");
      if (cell.getMyPos().x() != static_cast<int>(i) ||
          cell.getMyPos().y() != static_cast<int>(j)) {
        problems.push_back(where + " has another position");
      }
    }
  }
}

}  // namespace

std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> problems;
  if (scene.name() != kPlayScene) return problems;
  const auto* manager = componentOf<NP_Manager>(scene.find("Manager"));
  const auto* grid = componentOf<NP_MainGrid>(scene.find("Board"));
  if (manager == nullptr || grid == nullptr) return {"the manager or the board is missing"};
  if (!manager->started()) return problems;

  const int level = NP_Progress::getLevel(scene.context().settings());
  if (manager->getBoardSize() != level + 3) problems.push_back("the board size is not level + 3");
  if (grid->getValues().size() != static_cast<std::size_t>(manager->getBoardSize())) {
    problems.push_back("the board is not as large as the level says");
  }
  // Slides only swap a tile with the hole, so a solvable deal stays solvable.
  if (!isSolvable(grid->getValues())) {
    problems.push_back("the board does not hold each tile once and one hole, or cannot be solved");
  }
  checkCells(*grid, problems);
  // The count rises on a slide, by one, and on nothing else.
  if (manager->getTotalMoves() != grid->slidesMade()) {
    problems.push_back("the move count " + std::to_string(manager->getTotalMoves()) +
                       " is not the " + std::to_string(grid->slidesMade()) + " slides made");
  }
  if (textOf(scene.find("Label_Level")) != "Level : " + std::to_string(level)) {
    problems.push_back("the level label is not the level");
  }
  if (textOf(scene.find("Label_Moves")) !=
      std::string(kTotalMovesPrefix) + std::to_string(manager->getTotalMoves())) {
    problems.push_back("the move label is not the move count");
  }
  const GameObject* success = scene.find("SuccessImage");
  const GameObject* failure = scene.find("FailureImage");
  if (success != nullptr && failure != nullptr && success->activeInHierarchy() &&
      failure->activeInHierarchy()) {
    problems.push_back("both pictures are shown");
  }
  return problems;
}

}  // namespace tapgrid::number_puzzle
