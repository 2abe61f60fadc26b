// The running sums' labels at the board's edge. They are children of the board, so whatever
// moves or scales the board carries them: each row's sum right of the row, each column's
// below it, the top-left diagonal's at the bottom-right corner where that diagonal ends and
// the top-right diagonal's at the top-right corner where the other one ends.
#pragma once

#include <string>
#include <vector>

#include "framework/grid_layout.h"
#include "framework/scene_kit.h"
#include "magic_square/ms_line_sums.h"
#include "platform/color_text.h"
#include "platform/scene.h"
#include "platform/visuals.h"

namespace tapgrid::magic_square {

// The ink of each state. A full line is bold besides; a magic one has a tick beside it, so
// no state is told by colour alone.
struct SumLooks {
  Rgb magic;
  Rgb missed;
  Rgb incomplete;
};

// Scene units beside the board's frame: the column of row sums right of it, and the rows
// of column sums below it and of the top-right diagonal's sum above it.
inline constexpr float kSumColumnWidth = 1.2f;
inline constexpr float kSumRowHeight = 0.6f;

// Where the labels go: the cells and the frame around them in the board's own space, and
// the board's world scale, which turns scene units into that space.
struct SumPlacement {
  GridGeometry cells;
  Box frame;  // centre and size; its depth is the cells' and the labels'
  Vec3 boardScale;
};

class SumLabels {
 public:
  void build(Scene& scene, GameObject& board, const SumPlacement& where, const SumLooks& looks);
  void clear(Scene& scene);
  void show(const LineSums& sums) const;

 private:
  struct Label {
    GameObject* number;  // the sum, right-aligned against its mark
    TextLabel* text;     // on `number`
    GameObject* mark;    // the tick of a magic line, a child of the number
  };
  Label add(Scene& scene, GameObject& board, const std::string& name, const SumPlacement& where,
            float x, float y, float width) const;
  void show(const Label& label, const LineSum& line) const;

  std::vector<Label> rows_;
  std::vector<Label> columns_;
  std::vector<Label> diagonals_;
  SumLooks looks_{};
};

}  // namespace tapgrid::magic_square
