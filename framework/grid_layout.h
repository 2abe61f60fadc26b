// The one layout rule every laid-out board uses: n x n cells, row by row, from bounds and spacing.
#pragma once

#include <functional>
#include <vector>

#include "framework/constants.h"
#include "framework/my_pos_tuple.h"
#include "platform/scene.h"

namespace tapgrid {

struct GridGeometry {
  float cellWidth = 0.0f;
  float cellHeight = 0.0f;
  std::vector<float> columnCentres;  // left to right
  std::vector<float> rowCentres;     // top to bottom
};

// The bounds fix the cell size; the spacing is added between cells, so the board
// overruns the right and bottom bounds by (n - 1) x spacing.
GridGeometry gridGeometry(int n, GridBounds bounds, float spacing);

using CellGrid = std::vector<std::vector<GameObject*>>;  // [row][column]

// Makes n x n copies of the template as children of `board`, each scaled to the cell
// size, and hands each with its position to `onCell`.
CellGrid layoutGrid(Scene& scene, const Template& cellTemplate, GameObject& board, int n,
                    GridBounds bounds, float spacing, float z,
                    const std::function<void(GameObject&, const MyPosTuple&)>& onCell);

}  // namespace tapgrid
