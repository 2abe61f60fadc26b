// The rules a live play scene keeps.
#include "magic_square/ms_invariants.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "magic_square/ms_board.h"
#include "magic_square/ms_line_sums.h"
#include "magic_square/ms_main_grid.h"
#include "magic_square/ms_manager.h"
#include "magic_square/ms_panels.h"
#include "magic_square/ms_rules.h"
#include "magic_square/ms_solution.h"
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
  // Holds the numbers met so far. An out-of-range number goes in as well, so its second occurrence
  // is reported twice: once as out of range and once as repeated.
  std::set<std::int32_t> seen;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::int32_t value = values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // Skipped before the set is touched, or the second empty cell would count as a repeat.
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
  // Needs only the board, so it runs even while there is no solution to compare the hints with.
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

// Every running sum shows its line of the board as it is now.
void checkSums(const Scene& scene, const Grid& values, int n, std::vector<std::string>& broken) {
  // Worked out afresh with the same functions the board uses for its labels, so this finds a label
  // left stale after a change, not a mistake in the adding itself.
  const LineSums sums = lineSums(values, MS_Solution::calculateSumOfSquare(n));
  // Label names paired with pointers into sums, which must outlive this list and stay unchanged.
  // For n = 2 the order is row 0, column 0, row 1, column 1, then the two diagonals.
  std::vector<std::pair<std::string, const LineSum*>> lines;
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    lines.emplace_back("Sum_Row_" + std::to_string(i), &sums.rows[at]);
    lines.emplace_back("Sum_Col_" + std::to_string(i), &sums.columns[at]);
  }
  lines.emplace_back("Sum_Diag_0", &sums.diagonals[0]);
  lines.emplace_back("Sum_Diag_1", &sums.diagonals[1]);
  for (const auto& [name, line] : lines) {
    const GameObject* object = scene.find(name);
    const auto* label = object != nullptr ? object->getComponent<TextLabel>() : nullptr;
    // A missing object and an object without a label get the same report.
    if (label == nullptr) {
      broken.push_back("no " + name);
    } else if (label->text() != sumText(*line)) {
      broken.push_back(name + " shows \"" + label->text() + "\", not \"" + sumText(*line) + "\"");
    }
  }
}

// The typed entry previews in the cell the open keypad types into, and nowhere else.
void checkPreview(const Scene& scene, const MS_Manager& manager, int n,
                  std::vector<std::string>& broken) {
  const MS_MainGrid& grid = *manager.board();
  // With the keypad closed or nothing typed this is false, and then every cell's preview must be
  // hidden.
  const bool typing = manager.keyboardPlane != nullptr &&
                      manager.keyboardPlane->activeInHierarchy() && !grid.typedEntry().empty();
  const std::optional<MyPosTuple>& opened = manager.getOpenedCell();
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const std::string name = "Cell_" + std::to_string(r) + "_" + std::to_string(c) + "_Preview";
      const GameObject* preview = scene.find(name);
      if (preview == nullptr) {
        broken.push_back("no " + name);
        continue;
      }
      // x is the row and y the column: with the cell (1, 2) opened, only Cell_1_2_Preview may
      // show.
      const bool wanted = typing && opened && opened->x() == r && opened->y() == c;
      // Asks for what is really active, so a preview under an inactive parent counts as hidden.
      if (preview->activeInHierarchy() != wanted) {
        broken.push_back(name + (wanted ? " hidden" : " shown"));
        // The text is not looked at once the visibility is wrong, which keeps it to one line per
        // cell.
        continue;
      }
      const auto* label = preview->getComponent<TextLabel>();
      // Compared in its shortened form: for the entry 12345 the label must hold an ellipsis and
      // 345.
      if (wanted && (label == nullptr || label->text() != previewText(grid.typedEntry()))) {
        broken.push_back(name + " does not show what was typed");
      }
    }
  }
}

}  // namespace

// Settles first that there is something to check: another scene passes with an empty list, and a
// missing controller, board or matching order ends the check with a single line. After that the
// checks all add to one list, so one broken rule does not hide another.
std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> broken;
  if (scene.name() != kPlayScene) return broken;
  const GameObject* managerObject = scene.find("Manager");
  const MS_Manager* manager =
      managerObject != nullptr ? managerObject->getComponent<MS_Manager>() : nullptr;
  // Every later check reads through these two pointers, so nothing else can be tested without
  // them.
  if (manager == nullptr || manager->board() == nullptr) return {"no controller or board"};
  const int n = manager->getBoardSize();
  const MS_MainGrid& grid = *manager->board();
  // The checks index rows 0 to n - 1 without looking at the size, so a board with fewer rows would
  // be read past its end.
  if (grid.getGrid().size() != static_cast<std::size_t>(n)) return {"board of the wrong order"};
  checkNumbers(grid.getGrid(), n, broken);
  checkHints(grid.board(), manager->getSolutionMatrix(), n, broken);
  checkSums(scene, grid.getGrid(), n, broken);
  checkPreview(scene, *manager, n, broken);
  const auto* info =
      manager->gameInfo != nullptr ? manager->gameInfo->getComponent<MS_GameInfo>() : nullptr;
  // A missing panel, label object or label component all end up as null here, which is reported
  // below like a wrong text.
  const auto* moves = info != nullptr && info->totalMoves != nullptr
                          ? info->totalMoves->getComponent<TextLabel>()
                          : nullptr;
  // The whole text has to match: after 12 moves it is the prefix followed directly by 12.
  const std::string counted =
      std::string(kTotalMovesPrefix) + std::to_string(manager->getTotalMoves());
  if (moves == nullptr || moves->text() != counted)
    broken.push_back("moves label is not " + counted);
  return broken;
}

}  // namespace tapgrid::magic_square
