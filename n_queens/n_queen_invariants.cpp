// The rules a live N-queens play scene keeps.
#include "n_queens/n_queen_invariants.h"

#include <cstdlib>

#include "n_queens/n_queen_constants.h"
#include "n_queens/n_queen_game_info.h"
#include "n_queens/n_queen_grid_element.h"
#include "n_queens/n_queen_main_grid.h"
#include "n_queens/n_queen_manager.h"
#include "n_queens/n_queen_resource_manager.h"
#include "n_queens/scenes.h"
#include "platform/visuals.h"

namespace tapgrid::n_queens {

namespace {

// "cell (r, c)" and what is wrong with it. Built by appending: GCC 12 warns falsely on
// literal + temporary string.
std::string aboutCell(int row, int column, const std::string& what) {
  std::string line = "cell (";
  line.append(std::to_string(row)).append(", ").append(std::to_string(column)).append(")");
  return line.append(what);
}

// How many of the queens stand on (row, column) or attack it.
int marksOf(const std::vector<MyPosTuple>& queens, int row, int column) {
  // Each queen adds at most 1, because the three tests are joined by "or" and the result converts
  // to 0 or 1. A queen at (1, 1) marks (3, 3) once, as both differences are 2, and marks its own
  // cell once although all three tests hold there.
  int marks = 0;
  for (const MyPosTuple& q : queens) {
    marks += q.x() == row || q.y() == column || std::abs(q.x() - row) == std::abs(q.y() - column);
  }
  return marks;
}

// Needs both coordinates to match, unlike marksOf, which also counts a queen that merely attacks
// the cell.
bool holdsQueen(const std::vector<MyPosTuple>& queens, int row, int column) {
  for (const MyPosTuple& q : queens) {
    if (q.x() == row && q.y() == column) return true;
  }
  return false;
}

void checkCell(const N_Queen_GridElement& cell, const N_Queen_Resource_Manager* resources,
               const std::vector<MyPosTuple>& queens, std::vector<std::string>& problems) {
  const int row = cell.getMyPos().x();
  const int column = cell.getMyPos().y();
  // Expected state is worked out from the queens alone, so the board's stored counters are tested
  // against an independent result. With queens at (0, 1) and (1, 3), cell (1, 1) shares a column
  // with the first and a row with the second: 2 marks, no queen, filled value.
  const int marks = marksOf(queens, row, column);
  const bool queen = holdsQueen(queens, row, column);
  if (cell.getTotalTimesUpdated() != marks) {
    problems.push_back(aboutCell(row, column,
                                 " counts " + std::to_string(cell.getTotalTimesUpdated()) +
                                     " marks, the queens make " + std::to_string(marks)));
  }
  // The queen test comes first because a queen's own cell also has at least one mark and would
  // otherwise be expected to hold the filled value.
  const int value = queen       ? N_Queen_Constants::queenGridValue
                    : marks > 0 ? N_Queen_Constants::filledGridValue
                                : N_Queen_Constants::emptyGridValue;
  if (cell.getMyValue() != value) {
    problems.push_back(aboutCell(row, column, " holds " + std::to_string(cell.getMyValue())));
  }
  if (cell.myChild != nullptr && cell.myChild->activeSelf() != queen) {
    problems.push_back(aboutCell(row, column, queen ? " hides its queen" : " shows a queen"));
  }
  const auto* slot = cell.gameObject().getComponent<MaterialSlot>();
  if (resources != nullptr && slot != nullptr) {
    // Marks alone decide the material: a queen marks its own cell, so it too is expected to look
    // filled.
    const std::string& expected =
        marks > 0 ? resources->filledCellMaterial : resources->emptyCellMaterial;
    if (slot->material() != expected) {
      problems.push_back(aboutCell(row, column, " looks " + slot->material()));
    }
  }
}

}  // namespace

// Takes the manager's placed queens as the truth and compares the cells, free set and label with
// them. Problems are collected rather than stopping at the first, so one call can report several
// broken rules.
std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> problems;
  if (scene.name() != kPlayScene) return problems;
  const GameObject* managerObject = scene.find("Manager");
  const auto* manager =
      managerObject != nullptr ? managerObject->getComponent<N_Queen_Manager>() : nullptr;
  const auto* grid = manager != nullptr && manager->nQueenMainGrid != nullptr
                         ? manager->nQueenMainGrid->getComponent<N_Queen_MainGrid>()
                         : nullptr;
  // Everything below reads the grid, so this one finding is returned alone. Past this point
  // managerObject and manager are known to be non-null, since the grid was reached through them.
  if (grid == nullptr) return {"the play scene has no manager with a board"};
  const auto* resources = managerObject->getComponent<N_Queen_Resource_Manager>();

  const std::vector<MyPosTuple>& queens = manager->placedQueens();
  int freeCount = 0;
  for (const auto& row : grid->getMyGridElementArr()) {
    for (const GameObject* object : row) {
      const auto* cell = object->getComponent<N_Queen_GridElement>();
      if (cell == nullptr) continue;
      checkCell(*cell, resources, queens, problems);
      const bool free = cell->getMyValue() == N_Queen_Constants::emptyGridValue;
      freeCount += free ? 1 : 0;
      const int index = QueenBoard::cellIndex(cell->getMyPos(), grid->board().size());
      // Compares in both directions: a free cell missing from the set and a taken cell still in it
      // are both reported.
      if (free != (grid->board().freeCells().count(index) == 1)) {
        problems.push_back(
            aboutCell(cell->getMyPos().x(), cell->getMyPos().y(), " is wrong in the free set"));
      }
    }
  }
  // The loop above tests the set only at cells that have a view; comparing totals also catches an
  // entry that belongs to no visited cell.
  if (grid->getRemainingBoxes() != freeCount) {
    problems.push_back("the free set holds " + std::to_string(grid->getRemainingBoxes()) +
                       " cells, " + std::to_string(freeCount) + " are free");
  }
  if (const auto* info = manager->gameInfoObject != nullptr
                             ? manager->gameInfoObject->getComponent<N_Queen_Game_Info>()
                             : nullptr) {
    const auto* placed =
        info->plcaedQueens != nullptr ? info->plcaedQueens->getComponent<TextLabel>() : nullptr;
    // The text has to match exactly: three queens need "Total Placed : 3". A missing panel or
    // label is passed over, not reported.
    const std::string expected = std::string(kPlacedQueensPrefix) + std::to_string(queens.size());
    if (placed != nullptr && placed->text() != expected) {
      problems.push_back("the placed label reads \"" + placed->text() + "\"");
    }
  }
  return problems;
}

}  // namespace tapgrid::n_queens
