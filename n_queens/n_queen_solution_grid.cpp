// The hint board.
#include "n_queens/n_queen_solution_grid.h"

#include <string>

#include "framework/board_fit.h"
#include "n_queens/n_queen_constants.h"

namespace tapgrid::n_queens {

namespace {

// Where the hint cells stand: in front of the play board.
constexpr float kSolutionDepth = -3.4f;

std::string hintName(std::size_t row, std::size_t column) {
  return "Hint_" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace

void N_Queen_Solution_Element::setMyValue(std::int32_t temp) {
  if (myChild == nullptr) return;
  // Hidden first and then shown for any nonzero value, so a cell that showed a queen before does
  // not keep it when its new value is 0.
  myChild->setActive(false);
  if (temp != 0) myChild->setActive(true);
}

void N_Queen_Solution_Grid::createNqueenGrid(std::int32_t boardSize,
                                             const QueenArray& solutionArr) {
  // Emptied before the size check, so a size of 0 or less leaves no old cells for
  // setSolutionActive to reach.
  myGridElementArr = {};
  if (boardSize <= 0) return;
  GameObject& object = gameObject();
  clearBoardTransform(object, pinned);
  myGridElementArr = layoutGrid(
      scene(), solutionElement, object, boardSize, N_Queen_Constants::solutionBounds,
      N_Queen_Constants::gridSpace, kSolutionDepth, [&](GameObject& cell, const MyPosTuple& pos) {
        // x is the row and y the column, the same order as solutionArr[row][column].
        const auto i = static_cast<std::size_t>(pos.x());
        const auto j = static_cast<std::size_t>(pos.y());
        cell.setName(hintName(i, j));
        auto* element = cell.getComponent<N_Queen_Solution_Element>();
        if (element == nullptr) return;
        if (element->myChild != nullptr) element->myChild->setName(hintName(i, j) + "_Queen");
        // Both bounds are tested before the read: with a 4 x 4 placement on a board of 5, cell (4,
        // 0) fails the first test and gets 0, so its queen stays hidden.
        const bool known = i < solutionArr.size() && j < solutionArr[i].size();
        element->setMyValue(known ? solutionArr[i][j] : 0);
      });
  fitBoardInto(
      object,
      boardExtent(N_Queen_Constants::solutionBounds, boardSize, N_Queen_Constants::gridSpace), area,
      pinned);
}

void N_Queen_Solution_Grid::setSolutionActive(std::int32_t size, bool temp) {
  // A negative size becomes 0 before the cast; -1 made unsigned would be huge and reach every
  // cell.
  const auto limit = static_cast<std::size_t>(size < 0 ? 0 : size);
  for (std::size_t i = 0; i < myGridElementArr.size() && i < limit; ++i) {
    for (std::size_t j = 0; j < myGridElementArr[i].size() && j < limit; ++j) {
      myGridElementArr[i][j]->setActive(temp);
    }
  }
}

}  // namespace tapgrid::n_queens
