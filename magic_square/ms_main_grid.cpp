// The magic-square board.
#include "magic_square/ms_main_grid.h"

#include <string>

#include "framework/board_fit.h"
#include "magic_square/ms_constants.h"
#include "magic_square/ms_grid_element.h"
#include "magic_square/ms_rules.h"
#include "platform/game_context.h"
#include "platform/game_object.h"

namespace tapgrid::magic_square {

namespace {

constexpr float kBoardDepth = 20.0f;
constexpr float kFramePad = 0.12f;  // scene units around the cells

std::string cellName(const MyPosTuple& pos) {
  return "Cell_" + std::to_string(pos.x()) + "_" + std::to_string(pos.y());
}

}  // namespace

void MS_MainGrid::createMsGrid(int boardSize) {
  GameObject& board = gameObject();
  for (const auto& row : myGridElementArr) {
    for (GameObject* cell : row) scene().destroy(*cell);
  }
  myGridElementArr.clear();
  values = makeGrid(boardSize, MS_Constants::emptyGridValue);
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
                                  cell->setGameManager(gameManager);
                                  cell->setMyValue(MS_Constants::emptyGridValue);
                                  cell->setMyPos(pos);
                                });
  fitIntoArea(boardSize);
}

void MS_MainGrid::fitIntoArea(int boardSize) {
  const Box extent = boardExtent(MS_Constants::bounds, boardSize, MS_Constants::gridSpace);
  // The cells fill a square; the frame's margin is the same on every side.
  const float inner = area ? area->size - 2 * kFramePad : 0.0f;
  const Vec3 scale = area ? Vec3{inner / extent.width, inner / extent.height, 1.0f} : kUnitScale;
  if (frame != nullptr) {
    frame->setLocalPosition({extent.x, extent.y, kBoardDepth + 0.5f});
    frame->setLocalScale(
        {extent.width + 2 * kFramePad / scale.x, extent.height + 2 * kFramePad / scale.y, 1.0f});
  }
  if (!area) return;
  fitBoardInto(gameObject(), extent,
               {area->centre.x, area->centre.y, inner, inner, area->centre.z});
}

void MS_MainGrid::updateSpecificGridElement(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  values[static_cast<std::size_t>(tuple.x())][static_cast<std::size_t>(tuple.y())] = value;
  if (MS_GridElement* cell = cellAt(tuple)) cell->setMyValue(value);
}

void MS_MainGrid::updateSpecificGridElementForHint(const MyPosTuple& tuple, std::int32_t value) {
  if (!onBoard(tuple)) return;
  values[static_cast<std::size_t>(tuple.x())][static_cast<std::size_t>(tuple.y())] = value;
  if (MS_GridElement* cell = cellAt(tuple)) cell->setMyValueForHint(value);
}

void MS_MainGrid::resetGrid(int boardSize) {
  for (int i = 0; i < boardSize; ++i) {
    for (int j = 0; j < boardSize; ++j) {
      const MyPosTuple pos(i, j);
      if (!onBoard(pos)) continue;
      values[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          MS_Constants::emptyGridValue;
      if (MS_GridElement* cell = cellAt(pos)) cell->resetElement(MS_Constants::emptyGridValue);
    }
  }
}

std::optional<MyPosTuple> MS_MainGrid::findEmptyCell(int boardSize) const {
  if (boardSize != static_cast<int>(values.size())) return std::nullopt;
  return magic_square::findEmptyCell(values, context().random());
}

std::optional<MyPosTuple> MS_MainGrid::findHintCell(const Grid& solution) const {
  return magic_square::findHintCell(values, solution, context().random());
}

bool MS_MainGrid::verifyMagicSquareGrid(int boardSize, std::int32_t totalExpected) const {
  return magic_square::verifyMagicSquareGrid(values, boardSize, totalExpected);
}

MS_GridElement* MS_MainGrid::cellAt(const MyPosTuple& tuple) const {
  if (tuple.x() < 0 || tuple.y() < 0) return nullptr;
  const auto row = static_cast<std::size_t>(tuple.x());
  const auto column = static_cast<std::size_t>(tuple.y());
  if (row >= myGridElementArr.size() || column >= myGridElementArr[row].size()) return nullptr;
  GameObject* object = myGridElementArr[row][column];
  return object != nullptr ? object->getComponent<MS_GridElement>() : nullptr;
}

bool MS_MainGrid::onBoard(const MyPosTuple& tuple) const {
  return tuple.x() >= 0 && tuple.y() >= 0 && static_cast<std::size_t>(tuple.x()) < values.size() &&
         static_cast<std::size_t>(tuple.y()) < values.size();
}

}  // namespace tapgrid::magic_square
