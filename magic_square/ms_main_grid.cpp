// The magic-square board.
#include "magic_square/ms_main_grid.h"

#include <algorithm>
#include <string>

#include "framework/board_fit.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_grid_element.h"
#include "magic_square/ms_line_sums.h"
#include "magic_square/ms_rules.h"
#include "magic_square/ms_solution.h"
#include "platform/game_context.h"
#include "platform/game_object.h"

namespace tapgrid::magic_square {

namespace {

// Keeps the board's value and brings the scene in step with it. createMsGrid has to run first: it
// makes the cells, fits them into the area and adds the sum labels, and showBoard later refuses a
// board of any other order. Changes go into board_ first; the cells and the sums are then redrawn
// from it. The typed entry and the cell it belongs to are held beside the board and drive the
// preview alone.
constexpr float kBoardDepth = 20.0f;
constexpr float kFramePad = 0.12f;  // scene units around the cells

std::string cellName(const MyPosTuple& pos) {
  return "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
}

// Two absent cells count as the same; an absent one and a present one do not.
bool sameCell(const std::optional<MyPosTuple>& a, const std::optional<MyPosTuple>& b) {
  if (!a || !b) return !a && !b;
  return a->x() == b->x() && a->y() == b->y();
}

}  // namespace

void MS_MainGrid::createMsGrid(int boardSize) {
  GameObject& board = gameObject();
  for (const auto& row : myGridElementArr) {
    for (GameObject* cell : row) scene().destroy(*cell);
  }
  myGridElementArr.clear();
  sums_.clear(scene());
  // The old cells are gone. A position kept in previewShown_ would make refreshPreview act on a
  // new cell that never showed the entry.
  previewCell_.reset();
  previewShown_.reset();
  // Set before the layout, because each new cell reads its number and hint flag from here when it
  // first draws itself.
  board_ = emptyBoard(boardSize);
  if (boardSize <= 0 || !gridElement) return;

  // The layout rule places cells at scene positions, so lay out with the board at rest
  // and move the whole board into its area afterwards.
  clearBoardTransform(board);
  myGridElementArr = layoutGrid(scene(), gridElement, board, boardSize, MS_Constants::bounds,
                                MS_Constants::gridSpace, kBoardDepth,
                                [this](GameObject& object, const MyPosTuple& pos) {
                                  object.setName(cellName(pos));
                                  auto* cell = object.getComponent<MS_GridElement>();
                                  if (cell == nullptr) return;
                                  if (cell->myChild != nullptr) {
                                    cell->myChild->setName(cellName(pos) + "_Number");
                                  }
                                  if (cell->preview != nullptr) {
                                    cell->preview->setName(cellName(pos) + "_Preview");
                                  }
                                  cell->setGameManager(gameManager);
                                  cell->mainGrid = this;
                                  cell->setMyPos(pos);
                                  // Last, since drawing reads through mainGrid and the position
                                  // set just above: without them the cell would look up nothing,
                                  // or the cell (0, 0).
                                  cell->setMySymbol();
                                });
  // The order counts: placeSums reads the scale the board has after fitting, and refreshSums
  // writes into the labels placeSums has built.
  fitIntoArea(boardSize);
  placeSums(boardSize);
  refreshSums();
}

void MS_MainGrid::fitIntoArea(int boardSize) {
  const Box extent = boardExtent(MS_Constants::bounds, boardSize, MS_Constants::gridSpace);
  // The cells fill a square; the frame's margin is the same on every side. The sums take a
  // column right of the frame and a row above and below it, so the area stays filled when
  // the column is twice as wide as a row is high.
  const float column = sumLooks ? kSumColumnWidth : 0.0f;
  const float rows = sumLooks ? 2 * kSumRowHeight : 0.0f;
  // Column and rows take space in different directions, so only the larger one shrinks the square.
  // With an area of 10, a column of 2 and two rows of 1, it is 10 - 0.24 - 2 = 7.76.
  const float inner = area ? area->size - 2 * kFramePad - std::max(column, rows) : 0.0f;
  const Vec3 scale = area ? Vec3{inner / extent.width, inner / extent.height, 1.0f} : kUnitScale;
  if (frame != nullptr) {
    frame->setLocalPosition({extent.x, extent.y, kBoardDepth + 0.5f});
    // The padding is divided by the scale so that it comes out at kFramePad once the board is
    // scaled: at a scale of 0.5, 0.48 is added to the width, which ends up as 0.24, or 0.12 on
    // each side.
    frame->setLocalScale(
        {extent.width + 2 * kFramePad / scale.x, extent.height + 2 * kFramePad / scale.y, 1.0f});
  }
  if (!area) return;
  // The column stands on the right only, so the board moves left by half of it: a column of 2
  // shifts the centre by 1.
  fitBoardInto(gameObject(), extent,
               {area->centre.x - column * 0.5f, area->centre.y, inner, inner, area->centre.z});
}

void MS_MainGrid::placeSums(int boardSize) {
  if (!sumLooks) return;
  const Vec3 scale = gameObject().worldScale();
  // The scale divides the padding below, so a board scaled to zero gets no sums.
  if (scale.x == 0.0f || scale.y == 0.0f) return;
  const Box extent = boardExtent(MS_Constants::bounds, boardSize, MS_Constants::gridSpace);
  const Box framed{extent.x, extent.y, extent.width + 2 * kFramePad / scale.x,
                   extent.height + 2 * kFramePad / scale.y, kBoardDepth};
  sums_.build(
      scene(), gameObject(),
      {gridGeometry(boardSize, MS_Constants::bounds, MS_Constants::gridSpace), framed, scale},
      *sumLooks);
}

void MS_MainGrid::updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(board_, tuple)) return;
  // A hinted cell keeps its hint flag: the number shows in black.
  board_.numbers[static_cast<std::size_t>(tuple.x())][static_cast<std::size_t>(tuple.y())] = value;
  // Only this cell has changed, so the others need no redraw; the sums do, as the number counts in
  // its row, its column and perhaps a diagonal.
  if (MS_GridElement* cell = cellAt(tuple)) cell->setMySymbol();
  refreshSums();
}

void MS_MainGrid::updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value) {
  // Goes through the whole board because withHint can also empty another cell that held the same
  // number.
  showBoard(withHint(board_, tuple, value));
}

void MS_MainGrid::resetGrid(int boardSize) {
  // Clears the hints together with the numbers. A boardSize other than the order laid out changes
  // nothing, since showBoard turns it away.
  showBoard(emptyBoard(boardSize));
}

void MS_MainGrid::showBoard(const MagicBoard& board) {
  // Only a board of the order laid out: the cells are made for that order.
  if (orderOf(board) != orderOf(board_)) return;
  board_ = board;
  refreshCells();
}

void MS_MainGrid::refreshCells() {
  for (const auto& row : myGridElementArr) {
    for (GameObject* object : row) {
      if (auto* cell = object != nullptr ? object->getComponent<MS_GridElement>() : nullptr) {
        cell->setMySymbol();
      }
    }
  }
  refreshSums();
}

void MS_MainGrid::refreshSums() {
  const int n = orderOf(board_);
  sums_.show(lineSums(board_.numbers, MS_Solution::calculateSumOfSquare(n)));
}

void MS_MainGrid::setTypedEntry(std::string typed) {
  typed_ = std::move(typed);
  refreshPreview();
}

void MS_MainGrid::setPreviewCell(std::optional<MyPosTuple> cell) {
  previewCell_ = cell;
  refreshPreview();
}

void MS_MainGrid::refreshPreview() {
  // A preview needs both a text and a cell; when either is missing, nothing is to be shown.
  const std::optional<MyPosTuple> shown = typed_.empty() ? std::nullopt : previewCell_;
  // The cell that showed the entry last is cleared when the preview moves or ends. While typing
  // goes on in the same cell this is skipped, and the label just gets its new text below.
  if (previewShown_ && !sameCell(previewShown_, shown)) {
    if (MS_GridElement* cell = cellAt(*previewShown_)) cell->showPreview({});
  }
  previewShown_ = shown;
  if (shown) {
    if (MS_GridElement* cell = cellAt(*shown)) cell->showPreview(previewText(typed_));
  }
}

std::int32_t MS_MainGrid::valueAt(const MyPosTuple& tuple) const {
  if (!onBoard(board_, tuple)) return MS_Constants::emptyGridValue;
  return board_.numbers[static_cast<std::size_t>(tuple.x())][static_cast<std::size_t>(tuple.y())];
}

std::optional<MyPosTuple> MS_MainGrid::findEmptyCell(int boardSize) const {
  if (boardSize != orderOf(board_)) return std::nullopt;
  // The namespace is spelled out because the member of the same name hides the free function here.
  return magic_square::findEmptyCell(board_.numbers, context().random());
}

std::optional<MyPosTuple> MS_MainGrid::findHintCell(const Grid& solution) const {
  return magic_square::findHintCell(board_.numbers, solution, context().random());
}

bool MS_MainGrid::verifyMagicSquareGrid(int boardSize, std::int32_t totalExpected) const {
  return magic_square::verifyMagicSquareGrid(board_.numbers, boardSize, totalExpected);
}

// Goes by the cells laid out, not by board_, so it gives null for a position without a cell, also
// while createMsGrid is still making them. Callers have to test for that.
MS_GridElement* MS_MainGrid::cellAt(const MyPosTuple& tuple) const {
  if (tuple.x() < 0 || tuple.y() < 0) return nullptr;
  const auto row = static_cast<std::size_t>(tuple.x());
  const auto column = static_cast<std::size_t>(tuple.y());
  if (row >= myGridElementArr.size() || column >= myGridElementArr[row].size()) return nullptr;
  GameObject* object = myGridElementArr[row][column];
  return object != nullptr ? object->getComponent<MS_GridElement>() : nullptr;
}

}  // namespace tapgrid::magic_square
