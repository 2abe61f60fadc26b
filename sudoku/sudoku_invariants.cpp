// Sudoku's invariants.
#include "sudoku/sudoku_invariants.h"

#include <cstddef>

#include "framework/engine_invariants.h"
#include "framework/info_panel.h"
#include "framework/manager_lookup.h"
#include "platform/visuals.h"
#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

namespace {

std::string cellName(std::size_t row, std::size_t column) {
  return joined({"[", std::to_string(row), ", ", std::to_string(column), "]"});
}

bool samePlace(const MyPosTuple& a, const MyPosTuple& b) {
  return a.x() == b.x() && a.y() == b.y();
}

bool isDigit(std::int32_t value) {
  return value >= 1 && value <= 9;
}

void checkValues(const Grid& board, const Grid& problem, std::vector<std::string>& broken) {
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const std::int32_t value = board[r][c];
      if (value != kEmptyGridValue && !isDigit(value)) {
        broken.push_back(joined({"cell ", cellName(r, c), " holds ", std::to_string(value)}));
      }
      if (isDigit(problem[r][c]) && value != problem[r][c]) {
        broken.push_back(joined({"given ", cellName(r, c), " changed from ",
                                 std::to_string(problem[r][c]), " to ", std::to_string(value)}));
      }
    }
  }
}

// The cells show the board's values at their own positions; the ones that take no taps
// (givens and hints) hold the answer's digit.
void checkCells(const MainGrid& board, const Grid& answer, std::vector<std::string>& broken) {
  const Grid& values = board.getGrid();
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const MyPosTuple position(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c));
      const GridElement* cell = componentOf<GridElement>(board.cellObject(position));
      if (cell == nullptr) {
        broken.push_back(joined({"cell ", cellName(r, c), " is missing"}));
        continue;
      }
      if (cell->getMyValue() != values[r][c] || !samePlace(cell->getMyPos(), position)) {
        broken.push_back(joined(
            {"cell ", cellName(r, c), " shows ", std::to_string(cell->getMyValue()), " at (",
             std::to_string(cell->getMyPos().x()), ", ", std::to_string(cell->getMyPos().y()),
             ") while the board holds ", std::to_string(values[r][c])}));
      }
      if (!cell->getIsClickable() && values[r][c] != answer[r][c]) {
        broken.push_back(
            joined({"locked cell ", cellName(r, c), " holds ", std::to_string(values[r][c]),
                    ", not the answer's ", std::to_string(answer[r][c])}));
      }
    }
  }
}

std::string labelText(const GameObject* object) {
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

// Reset empties the open cells and the count; each entry or clear adds one move and one
// position on the move stack, which nothing clears.
void checkMoves(const SudokuManager& manager, const MainGrid& board,
                std::vector<std::string>& broken) {
  const std::int32_t moves = manager.getTotalMoves();
  const std::size_t entries = manager.getMoveStack().getTotalElements();
  std::int64_t entered = 0;
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const MyPosTuple position(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c));
      const GridElement* cell = componentOf<GridElement>(board.cellObject(position));
      if (cell != nullptr && cell->getIsClickable() && isDigit(board.getGrid()[r][c])) ++entered;
    }
  }
  if (moves < entered || static_cast<std::uint64_t>(moves) > entries) {
    broken.push_back(
        joined({"the move count ", std::to_string(moves), " is outside ", std::to_string(entered),
                " (digits entered) to ", std::to_string(entries), " (entries made)"}));
  }
}

}  // namespace

std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> broken;
  const auto* manager =
      controllerOf<SudokuManager>(findFirstTagged(scene, SudokuConstants::gameManagerTag));
  if (manager == nullptr) return broken;
  const auto* board = componentOf<MainGrid>(manager->gridObj);
  if (board == nullptr) {
    broken.push_back("the board is missing");
    return broken;
  }
  const Grid problem = SudokuConstants::getGridFromString(manager->getLevelOriginalProblem());
  const Grid answer = SudokuConstants::getGridFromString(manager->getLevelSolution());
  checkValues(board->getGrid(), problem, broken);
  checkCells(*board, answer, broken);
  const auto* info = componentOf<Sudoku_GameInfo>(manager->gameInfo);
  const std::string shown = info != nullptr ? labelText(info->totalMoves) : std::string();
  const std::string expected = joined({kMovesPrefix, std::to_string(manager->getTotalMoves())});
  if (shown != expected) broken.push_back(joined({"the moves label reads \"", shown, "\""}));
  checkMoves(*manager, *board, broken);
  return broken;
}

}  // namespace tapgrid::sudoku
