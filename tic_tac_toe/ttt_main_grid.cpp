// The tic-tac-toe board.
#include "tic_tac_toe/ttt_main_grid.h"

#include "platform/visuals.h"
#include "tic_tac_toe/ttt_last_mark.h"

#include <algorithm>
#include <string>

#include "framework/grid_layout.h"
#include "platform/game_context.h"
#include "tic_tac_toe/ttt_constants.h"

namespace tapgrid::tic_tac_toe {

namespace {

// Builds the cells from the template and keeps pointers to their elements by row and column.
// setGameManager has to come before createNqueenGrid, because the cells take over that pointer
// while they are laid out. After that, resetGrid, showLastMark and the win update only repaint the
// cells that exist. fitFrame sizes the backdrop from the same bounds and spacing as the cells,
// with kFramePad added on each side.
constexpr float kFramePad = 0.12f;

// The row comes first: row 1, column 2 is named Cell_1_2.
std::string cellName(const MyPosTuple& pos) {
  return "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
}

}  // namespace

void TTT_MainGrid::createNqueenGrid(std::int32_t boardSize) {
  // Drops the old pointers and makes one empty row per board row; a size of zero or less leaves no
  // rows, and elementAt then finds nothing.
  myGridElementArr.assign(static_cast<std::size_t>(std::max(boardSize, 0)), {});
  if (boardSize < 1) return;
  // The rule gives positions in the board's space; the board's placement comes on top.
  GameObject& boardObject = gameObject();
  const Vec3 placedAt = boardObject.localPosition();
  const Vec3 placedScale = boardObject.localScale();
  // Neutral only during the layout; the placement saved above is put back after the last cell.
  boardObject.setLocalPosition({});
  boardObject.setLocalScale(kUnitScale);
  layoutGrid(scene(), gridElement, boardObject, boardSize, TTT_Constants::bounds,
             TTT_Constants::gridSpace, 0.0f, [this](GameObject& cell, const MyPosTuple& pos) {
               auto* element = cell.getComponent<TTT_GridElement>();
               cell.setName(cellName(pos));
               // The place in the row is the order of arrival, so cells must come with ascending
               // columns. A null is stored too, which keeps the later columns at their index.
               myGridElementArr[static_cast<std::size_t>(pos.x())].push_back(element);
               if (element == nullptr) return;
               if (element->myChild != nullptr)
                 element->myChild->setName(cellName(pos) + "_Symbol");
               // Manager and position must be set before setMySymbol, which reads the match
               // through both.
               element->setGameManager(gameManager);
               element->setMyPos(pos);
               element->setMySymbol();
             });
  boardObject.setLocalPosition(placedAt);
  boardObject.setLocalScale(placedScale);
  fitFrame(boardSize);
}

void TTT_MainGrid::resetGrid(std::int32_t /*boardSize*/) {
  for (const auto& row : myGridElementArr) {
    for (TTT_GridElement* element : row) {
      if (element != nullptr) element->setMySymbol();
    }
  }
}

void TTT_MainGrid::updateElementsForSelectedElementForWin(const MyPosTuple& tuple,
                                                          std::int32_t /*boardSize*/) {
  if (TTT_GridElement* element = elementAt(tuple)) element->setForWinStreak();
}

void TTT_MainGrid::showLastMark(const std::optional<MyPosTuple>& cell) {
  for (const auto& row : myGridElementArr) {
    for (TTT_GridElement* element : row) {
      if (element == nullptr) continue;
      auto* slot = element->gameObject().getComponent<MaterialSlot>();
      if (slot == nullptr) continue;
      const MyPosTuple& at = element->getMyPos();
      const bool last = cell && at.x() == cell->x() && at.y() == cell->y();
      // Every cell is written, not just the marked one, which removes the previous outline and the
      // red rings of a won line.
      slot->setOutline(last ? std::optional<Rgb>(kLastMarkOutline) : std::nullopt);
    }
  }
}

TTT_GridElement* TTT_MainGrid::elementAt(const MyPosTuple& tuple) const {
  // Negative values are turned away before the casts below, which would make huge indexes of them.
  if (tuple.x() < 0 || tuple.y() < 0 ||
      tuple.x() >= static_cast<std::int32_t>(myGridElementArr.size())) {
    return nullptr;
  }
  const auto& row = myGridElementArr[static_cast<std::size_t>(tuple.x())];
  const auto column = static_cast<std::size_t>(tuple.y());
  return column < row.size() ? row[column] : nullptr;
}

void TTT_MainGrid::fitFrame(std::int32_t boardSize) const {
  if (frame == nullptr) return;
  const GridGeometry geometry =
      gridGeometry(boardSize, TTT_Constants::bounds, TTT_Constants::gridSpace);
  // front() and back() need at least one centre; createNqueenGrid has already returned for sizes
  // below 1.
  const float left = geometry.columnCentres.front() - geometry.cellWidth * 0.5f;
  const float right = geometry.columnCentres.back() + geometry.cellWidth * 0.5f;
  const float top = geometry.rowCentres.front() + geometry.cellHeight * 0.5f;
  const float bottom = geometry.rowCentres.back() - geometry.cellHeight * 0.5f;
  frame->setLocalPosition({(left + right) * 0.5f, (top + bottom) * 0.5f, 0.1f});
  // The pad counts twice, once per side, so the frame is 0.24 wider and higher than the cells.
  frame->setLocalScale({right - left + 2 * kFramePad, top - bottom + 2 * kFramePad, 1.0f});
}

}  // namespace tapgrid::tic_tac_toe
