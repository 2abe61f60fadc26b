// Sudoku's invariants.
#include "sudoku/sudoku_invariants.h"

#include <cstddef>
#include <memory>
#include <optional>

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

// Every entry and every clear pushes one position on the move stack and adds one move; a
// reset sets the count back to 0 and leaves the stack alone. When a reset fell between two
// checks, only the bound is left: no more moves than entries since then.
class MoveCount {
 public:
  void check(const SudokuManager& manager, std::vector<std::string>& broken) {
    const std::int32_t moves = manager.getTotalMoves();
    const std::size_t entries = manager.getMoveStack().getTotalElements();
    if (last_) {
      if (entries < last_->entries) {
        broken.push_back("the move stack shrank");
      } else {
        const auto added = static_cast<std::int64_t>(entries - last_->entries);
        const bool counted = moves == last_->moves + added;
        const bool resetBetween = moves <= added;
        if (!counted && !resetBetween) {
          broken.push_back(
              joined({"moves went from ", std::to_string(last_->moves), " to ",
                      std::to_string(moves), " with ", std::to_string(added), " entries"}));
        }
      }
    }
    last_ = Seen{moves, entries};
  }

 private:
  struct Seen {
    std::int64_t moves;
    std::size_t entries;
  };
  std::optional<Seen> last_;
};

// A grid text decoded once: the level's texts stay the same for the whole visit.
class DecodedGrid {
 public:
  const Grid& of(const std::string& text) {
    if (!decoded_ || text != text_) {
      text_ = text;
      grid_ = SudokuConstants::getGridFromString(text);
      decoded_ = true;
    }
    return grid_;
  }

 private:
  std::string text_;
  Grid grid_{};
  bool decoded_ = false;
};

class SudokuCheck {
 public:
  std::vector<std::string> operator()(const Scene& scene) {
    std::vector<std::string> broken;
    const auto* manager =
        controllerOf<SudokuManager>(findFirstTagged(scene, SudokuConstants::gameManagerTag));
    if (manager == nullptr) return broken;
    const auto* board = componentOf<MainGrid>(manager->gridObj);
    if (board == nullptr) {
      broken.push_back("the board is missing");
      return broken;
    }
    const Grid& problem = state_->problem.of(manager->getLevelOriginalProblem());
    const Grid& answer = state_->answer.of(manager->getLevelSolution());
    checkValues(board->getGrid(), problem, broken);
    checkCells(*board, answer, broken);
    if (manager->getTotalMoves() < 0) broken.push_back("the move count is negative");
    const auto* info = componentOf<Sudoku_GameInfo>(manager->gameInfo);
    const std::string shown = info != nullptr ? labelText(info->totalMoves) : std::string();
    const std::string expected = joined({kMovesPrefix, std::to_string(manager->getTotalMoves())});
    if (shown != expected) broken.push_back(joined({"the moves label reads \"", shown, "\""}));
    state_->moves.check(*manager, broken);
    return broken;
  }

 private:
  struct State {
    DecodedGrid problem;
    DecodedGrid answer;
    MoveCount moves;
  };
  // Shared, since the check is copied into a std::function.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

InvariantCheck sudokuInvariants() {
  return SudokuCheck{};
}

}  // namespace tapgrid::sudoku
