// The grid layout rule.
#include "framework/grid_layout.h"

namespace tapgrid {

// Works out the cell size and centres of an n x n board, from which layoutGrid places copies of a
// template. An n below 1 gives empty centre lists, and layoutGrid then returns an empty grid
// without calling onCell.
GridGeometry gridGeometry(int n, GridBounds bounds, float spacing) {
  GridGeometry geometry;
  if (n < 1) return geometry;
  const float count = static_cast<float>(n);
  geometry.cellWidth = (bounds.maxX - bounds.minX) / count;
  geometry.cellHeight = (bounds.maxY - bounds.minY) / count;
  // Accumulated step by step in single precision, exactly as the cells are placed.
  float x = bounds.minX + geometry.cellWidth * 0.5f;
  float y = bounds.maxY + geometry.cellHeight * -0.5f;
  for (int i = 0; i < n; ++i) {
    geometry.columnCentres.push_back(x);
    geometry.rowCentres.push_back(y);
    // For bounds 0 to 3, n = 3 and spacing 0.1, the cells are 1 wide with centres 0.5, 1.6 and
    // 2.7, so the last one ends at 3.2.
    x = (geometry.cellWidth + x) + spacing;
    y = (y - geometry.cellHeight) - spacing;
  }
  return geometry;
}

CellGrid layoutGrid(Scene& scene, const Template& cellTemplate, GameObject& board, int n,
                    GridBounds bounds, float spacing, float z,
                    const std::function<void(GameObject&, const MyPosTuple&)>& onCell) {
  const GridGeometry geometry = gridGeometry(n, bounds, spacing);
  CellGrid cells(geometry.rowCentres.size());
  for (std::size_t i = 0; i < geometry.rowCentres.size(); ++i) {
    for (std::size_t j = 0; j < geometry.columnCentres.size(); ++j) {
      const Vec3 at{geometry.columnCentres[j], geometry.rowCentres[i], z};
      GameObject& cell = scene.instantiate(cellTemplate, at, &board);
      // In the board's own space, wherever the board's panel stands.
      cell.setLocalPosition(at);
      cell.setLocalScale({geometry.cellWidth, geometry.cellHeight, 1.0f});
      // Called once the cell has its final position and scale, so the callback may read or adjust
      // them, but before the cell is stored in the grid.
      if (onCell) onCell(cell, MyPosTuple(static_cast<int>(i), static_cast<int>(j)));
      cells[i].push_back(&cell);
    }
  }
  return cells;
}

}  // namespace tapgrid
