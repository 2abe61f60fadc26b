// The board's marks and digits as a phone paints them: the ring on every cell holding the
// chosen digit stands 3:1 against the cell it is on, and every digit and note 4.5:1 against
// what lies under it, whatever marks, styles and fills meet in one cell.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "platform/contrast.h"
#include "platform/paint_list.h"
#include "sudoku/sudoku_marks.h"
#include "sudoku_fixture.h"
#include "tests/platform/fixed_text_metrics.h"

namespace tapgrid::sudoku {
namespace {

// A phone held sideways, in CSS pixels.
constexpr int kPhoneWidth = 844;
constexpr int kPhoneHeight = 390;

bool contains(const IntRect& rect, float x, float y) {
  return x >= static_cast<float>(rect.x) && y >= static_cast<float>(rect.y) &&
         x < static_cast<float>(rect.x + rect.w) && y < static_cast<float>(rect.y + rect.h);
}

// The colour painted under a point before command `index`.
Rgb backdropAt(const PaintList& paint, std::size_t index, float x, float y) {
  for (std::size_t k = index; k-- > 0;) {
    const auto* shape = std::get_if<PaintShape>(&paint.commands[k]);
    if (shape == nullptr || !contains(shape->box.rect, x, y)) continue;
    if (!shape->border || contains(shape->border->inner.rect, x, y)) return shape->fill;
    return shape->border->color;
  }
  return paint.background;
}

std::string hex(Rgb c) {
  std::ostringstream out;
  out << std::hex << (c.r << 16 | c.g << 8 | c.b);
  return out.str();
}

class SudokuBoardContrastTest : public testing::SudokuTest {
 protected:
  PaintList paint() { return resolvePaintList(engine.drawList(), engine.looks(), view, metrics); }
  PixelRect pixelsOf(int row, int column) const {
    const GameObject& cell = object(cellName(row, column));
    return view.toPixels(SceneRect{cell.worldPosition().x, cell.worldPosition().y,
                                   cell.worldScale().x, cell.worldScale().y});
  }
  // The cell's own shape: the last one painted the cell's size over its centre.
  const PaintShape* cellShape(const PaintList& list, int row, int column) const {
    const PixelRect rect = pixelsOf(row, column);
    const float x = rect.left + rect.width * 0.5f;
    const float y = rect.top + rect.height * 0.5f;
    const PaintShape* found = nullptr;
    for (const PaintCommand& command : list.commands) {
      const auto* shape = std::get_if<PaintShape>(&command);
      if (shape != nullptr && contains(shape->box.rect, x, y) &&
          std::abs(static_cast<float>(shape->box.rect.w) - rect.width) < 2.0f) {
        found = shape;
      }
    }
    return found;
  }

  const Viewport view{kPhoneWidth, kPhoneHeight};
  tapgrid::testing::FixedTextMetrics metrics;
};

// Level index 0: the hint fills [0, 0] with 2; 2 is given at [3, 7], [7, 2] and [8, 5], 9 at
// [8, 3]. The chosen cell [8, 8] holds a typed 2 that clashes with [8, 5]: its row, column
// and box are lit, and every other 2 (hinted, given, typed, clashing) is ringed.
TEST_F(SudokuBoardContrastTest, SameDigitRingsAndEveryInkStandOut) {
  startPlay();
  tapAndWait("Button_Hint");
  enter(4, 1, "2");
  enter(8, 4, "9");
  enter(8, 8, "2");
  tapAndWait("Button_Notes");
  enter(6, 0, "5");
  enter(7, 8, "5");
  tapAndWait(cellName(8, 8));
  ASSERT_TRUE(shown("NumberPicker"));
  const PaintList list = paint();

  const FocusMarks marks = focusMarks(board(), MyPosTuple(8, 8));
  int ringed = 0;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (marks[r][c] != FocusMark::sameDigit) continue;
      SCOPED_TRACE(cellName(r, c));
      ++ringed;
      const PaintShape* shape = cellShape(list, r, c);
      ASSERT_NE(shape, nullptr);
      if (!shape->border) {
        ADD_FAILURE() << "no ring";
        continue;
      }
      const MaterialLook* look = engine.looks().material(cellMaterial(r, c));
      ASSERT_NE(look, nullptr);
      for (const Rgb under : {shape->fill, look->fill}) {
        EXPECT_GE(contrastRatio(shape->border->color, under), 3.0)
            << hex(shape->border->color) << " on " << hex(under);
      }
    }
  }
  EXPECT_EQ(ringed, 5) << "[0, 0], [3, 7], [4, 1], [7, 2] and [8, 5]";

  const PixelRect first = pixelsOf(0, 0);
  const PixelRect last = pixelsOf(8, 8);
  const IntRect boardRect{static_cast<int>(first.left), static_cast<int>(first.top),
                          static_cast<int>(last.left + last.width - first.left),
                          static_cast<int>(last.top + last.height - first.top)};
  int glyphs = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const auto* glyph = std::get_if<PaintGlyph>(&list.commands[i]);
    if (glyph == nullptr || !contains(boardRect, glyph->centreX, glyph->centreY)) continue;
    ++glyphs;
    const Rgb under = backdropAt(list, i, glyph->centreX, glyph->centreY);
    EXPECT_GE(contrastRatio(glyph->color, under), 4.5)
        << glyph->glyph << " " << hex(glyph->color) << " on " << hex(under) << " at "
        << glyph->centreX << "," << glyph->centreY;
  }
  EXPECT_GT(glyphs, 30) << "the board's digits and notes were found";
}

}  // namespace
}  // namespace tapgrid::sudoku
