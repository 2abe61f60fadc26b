// Sudoku's invariants.
#include "sudoku/sudoku_invariants.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "framework/engine_invariants.h"
#include "framework/info_panel.h"
#include "framework/manager_lookup.h"
#include "platform/visuals.h"
#include "sudoku/sudoku_manager.h"

namespace tapgrid::sudoku {

namespace {

// Indices count from 0, so the last cell of the first row reads "[0, 8]".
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
      // A 0 is broken too: that is what a grid cell holds before anything is written into it.
      if (value != kEmptyGridValue && !isDigit(value)) {
        broken.push_back(joined({"cell ", cellName(r, c), " holds ", std::to_string(value)}));
      }
      // Only digits of the problem are compared; its empty cells may hold anything the check above
      // allows. A given overwritten with 12 is reported by both checks.
      if (isDigit(problem[r][c]) && value != problem[r][c]) {
        broken.push_back(joined({"given ", cellName(r, c), " changed from ",
                                 std::to_string(problem[r][c]), " to ", std::to_string(value)}));
      }
    }
  }
}

// The digit a cell's picture shows, "nothing" without one.
std::string shownDigit(const GridElement& cell, const ResorceManager* resources) {
  const auto* slot = componentOf<PictureSlot>(cell.myChild);
  const std::optional<std::string> picture = slot != nullptr ? slot->picture() : std::nullopt;
  // A cell without a picture slot and a slot without a picture read the same, which is what an
  // empty cell should show.
  if (!picture) return "nothing";
  if (resources != nullptr) {
    const auto& sprites = resources->arrayOfNumberSprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      // Sprites are stored from digit 1 on, so a match at index 4 means the cell shows 5.
      if (sprites[i] == *picture) return std::to_string(i + 1);
    }
  }
  // A picture outside the digit sprites is returned by its name, so the mismatch message says what
  // was found.
  return *picture;
}

std::string expectedDigit(std::int32_t value, const ResorceManager* resources) {
  // Without resources or a sprite no digit can be shown, so "nothing" is expected whatever the
  // value is.
  if (value < 1 || resources == nullptr || !resources->getNumericSprite(value)) return "nothing";
  // A value past the last sprite is expected to show that last one: with nine sprites, 12 gives
  // "9". The bad value itself is reported by checkValues.
  return std::to_string(std::min<std::size_t>(static_cast<std::size_t>(value),
                                              resources->arrayOfNumberSprites.size()));
}

// Notes stand only in empty open cells, and the small digits shown are the cell's notes.
void checkNotes(const SudokuBoard& board, const GridElement& cell, std::size_t r, std::size_t c,
                std::vector<std::string>& broken) {
  const CellNotes notes = board.notes[r][c];
  // One message covers both causes: a given or hinted cell with notes, and an open cell with notes
  // beside its digit.
  if (notes != 0 && (board.kinds[r][c] != CellKind::open || board.gridValues[r][c] != -1)) {
    broken.push_back(joined({"cell ", cellName(r, c), " holds notes and a digit or a lock"}));
  }
  for (std::int32_t digit = 1; digit <= 9; ++digit) {
    // Digit d uses object d - 1, matching its bit in the notes. A missing object counts as hidden,
    // so it breaks the rule only when that digit is noted.
    const GameObject* note = cell.noteObjects[static_cast<std::size_t>(digit - 1)];
    const bool noted = (notes & noteBit(digit)) != 0;
    if ((note != nullptr && note->activeSelf()) != noted) {
      broken.push_back(joined({"cell ", cellName(r, c), noted ? " hides" : " shows", " the note ",
                               std::to_string(digit)}));
    }
  }
}

// The cells sit at their own positions and show the board's values; the ones that take no
// taps (givens and hints) hold the answer's digit.
void checkCells(const MainGrid& board, const Grid& answer, const ResorceManager* resources,
                std::vector<std::string>& broken) {
  const Grid& values = board.getGrid();
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      const MyPosTuple position(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c));
      const GridElement* cell = componentOf<GridElement>(board.cellObject(position));
      if (cell == nullptr) {
        broken.push_back(joined({"cell ", cellName(r, c), " is missing"}));
        // The checks below read the cell, so a missing one gets this single message and the scan
        // goes on with the next.
        continue;
      }
      const std::string shown = shownDigit(*cell, resources);
      // Both sides are digit texts made from the same sprite list, so they compare directly. The
      // position is checked as well, because a cell with the right digit but a wrong position
      // would still pass its taps on for another place.
      if (shown != expectedDigit(values[r][c], resources) ||
          !samePlace(cell->getMyPos(), position)) {
        broken.push_back(joined({"cell ", cellName(r, c), " shows ", shown, " at (",
                                 std::to_string(cell->getMyPos().x()), ", ",
                                 std::to_string(cell->getMyPos().y()), ") while the board holds ",
                                 std::to_string(values[r][c])}));
      }
      checkNotes(board.board(), *cell, r, c, broken);
      // Asks the cell itself whether it takes taps, not the board's kinds, so a cell locked by
      // mistake is reported too unless it happens to hold the answer's digit.
      if (!cell->getIsClickable() && values[r][c] != answer[r][c]) {
        broken.push_back(
            joined({"locked cell ", cellName(r, c), " holds ", std::to_string(values[r][c]),
                    ", not the answer's ", std::to_string(answer[r][c])}));
      }
    }
  }
}

std::string labelText(const GameObject* object) {
  // A missing label reads as an empty text, which cannot equal the expected one with its prefix
  // and number, so the caller reports it.
  const auto* label = componentOf<TextLabel>(object);
  return label != nullptr ? label->text() : std::string();
}

// Each entry or clear, undo and redo counts one move and reset empties the open cells, so
// every digit in an open cell was entered by one of the moves counted.
void checkMoves(const SudokuManager& manager, const MainGrid& board,
                std::vector<std::string>& broken) {
  const std::int32_t moves = manager.getTotalMoves();
  std::int64_t entered = 0;
  for (std::size_t r = 0; r < kGridSize; ++r) {
    for (std::size_t c = 0; c < kGridSize; ++c) {
      // Givens and hints are left out since they cost no move. After three digits entered in empty
      // cells and one undo, the count is 4 and two digits remain, which passes.
      if (board.board().kinds[r][c] == CellKind::open && isDigit(board.getGrid()[r][c])) {
        ++entered;
      }
    }
  }
  // Only a lower bound: overwriting or clearing a digit adds a move without adding a digit, so the
  // count may be far higher.
  if (moves < entered) {
    broken.push_back(joined({"the move count ", std::to_string(moves), " is below ",
                             std::to_string(entered), " (digits entered)"}));
  }
  // An undo steps back from the history's board: the board shown must be that one.
  const SudokuBoard* recorded = manager.historyBoard();
  // Compares the digits alone, not the notes or kinds. Without a history board there is nothing to
  // compare and the check passes.
  if (recorded != nullptr && recorded->gridValues != board.getGrid()) {
    broken.push_back("the board shown is not the one its history stands on");
  }
}

}  // namespace

std::vector<std::string> checkInvariants(const Scene& scene) {
  std::vector<std::string> broken;
  const auto* manager =
      controllerOf<SudokuManager>(findFirstTagged(scene, SudokuConstants::gameManagerTag));
  // A scene without the Sudoku controller has no rules to break, so the list comes back empty.
  if (manager == nullptr) return broken;
  const auto* board = componentOf<MainGrid>(manager->gridObj);
  if (board == nullptr) {
    broken.push_back("the board is missing");
    // Every check below reads the board, so none of them can run without it.
    return broken;
  }
  // Both grids are parsed afresh from the manager's texts, so a wrong board cannot hide behind a
  // copy that changed with it. No log is passed, which keeps the parsing silent.
  const Grid problem = SudokuConstants::getGridFromString(manager->getLevelOriginalProblem());
  const Grid answer = SudokuConstants::getGridFromString(manager->getLevelSolution());
  checkValues(board->getGrid(), problem, broken);
  checkCells(*board, answer, findResorceManager(scene), broken);
  const auto* info = componentOf<Sudoku_GameInfo>(manager->gameInfo);
  const std::string shown = info != nullptr ? labelText(info->totalMoves) : std::string();
  const std::string expected = joined({kMovesPrefix, std::to_string(manager->getTotalMoves())});
  if (shown != expected) broken.push_back(joined({"the moves label reads \"", shown, "\""}));
  checkMoves(*manager, *board, broken);
  return broken;
}

}  // namespace tapgrid::sudoku
