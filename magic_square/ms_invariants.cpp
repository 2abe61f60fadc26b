// The rules a live play scene keeps.
#include "magic_square/ms_invariants.h"

#include <set>

#include "magic_square/ms_board.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_panels.h"
#include "magic_square/ms_rules.h"
#include "magic_square/scenes.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

namespace {

// Built in steps: GCC 12 warns falsely about restrict on a chain of + here.
std::string at(int r, int c) {
  std::string text = " at (";
  text += std::to_string(r);
  text += ", ";
  text += std::to_string(c);
  text += ")";
  return text;
}

// Each number 1 to n n at most once, and nothing else but empty cells.
void checkNumbers(const Grid& values, int n, std::vector<std::string>& broken) {
  std::set<std::int32_t> seen;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::int32_t value = values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (value == -1) continue;
      if (!isValidValue(value, n))
        broken.push_back("out of range " + std::to_string(value) + at(r, c));
      if (!seen.insert(value).second)
        broken.push_back("repeated " + std::to_string(value) + at(r, c));
    }
  }
}

// Every hint is the solution's number of its cell, and no more hints than the level gives.
void checkHints(const MagicBoard& board, const Grid& solution, int n,
                std::vector<std::string>& broken) {
  if (hintsGiven(board) > hintsAllowed(n)) {
    broken.push_back("hints given: " + std::to_string(hintsGiven(board)));
  }
  if (solution.empty()) return;  // not built yet: no hint can have been given
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const auto row = static_cast<std::size_t>(r);
      const auto column = static_cast<std::size_t>(c);
      if (isHinted(board, {r, c}) && board.numbers[row][column] != solution[row][column]) {
        broken.push_back("a hint that is not the solution's" + at(r, c));
      }
    }
  }
}

}  // namespace

std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> broken;
  if (scene.name() != kPlayScene) return broken;
  const GameObject* managerObject = scene.find("Manager");
  const MS_Manager* manager =
      managerObject != nullptr ? managerObject->getComponent<MS_Manager>() : nullptr;
  if (manager == nullptr || manager->board() == nullptr) return {"no controller or board"};
  const int n = manager->getBoardSize();
  const MS_MainGrid& grid = *manager->board();
  if (grid.getGrid().size() != static_cast<std::size_t>(n)) return {"board of the wrong order"};
  checkNumbers(grid.getGrid(), n, broken);
  checkHints(grid.board(), manager->getSolutionMatrix(), n, broken);
  const auto* info =
      manager->gameInfo != nullptr ? manager->gameInfo->getComponent<MS_GameInfo>() : nullptr;
  const auto* moves = info != nullptr && info->totalMoves != nullptr
                          ? info->totalMoves->getComponent<TextLabel>()
                          : nullptr;
  const std::string counted =
      std::string(kTotalMovesPrefix) + std::to_string(manager->getTotalMoves());
  if (moves == nullptr || moves->text() != counted)
    broken.push_back("moves label is not " + counted);
  return broken;
}

}  // namespace tapgrid::magic_square
