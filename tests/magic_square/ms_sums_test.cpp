// The running sums beside the board and the typed number's preview in its cell: the sums'
// rule over plain boards, both followed through scripted play, and their inks against what
// they are drawn on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "magic_square/ms_line_sums.h"
#include "ms_fixture.h"
#include "platform/contrast.h"
#include "platform/paint_list.h"
#include "tests/platform/fixed_text_metrics.h"

namespace tapgrid::magic_square {
namespace {

// Matches the value the board stores for an empty cell, so these grids can go straight to
// lineSums.
constexpr std::int32_t E = -1;  // an empty cell

// A line as "sum state": "-" for none, "✓" after a magic line, "✗" after a missed one.
std::string describe(const LineSum& line) {
  // The count of numbers, not the sum, decides whether a line reads as empty.
  std::string text = line.numbers == 0 ? "-" : std::to_string(line.sum);
  if (line.state == LineState::magic) text += "\u2713";
  if (line.state == LineState::missed) text += "\u2717";
  return text;
}

// Rows | columns | the diagonal from the top-left, then the one from the top-right.
std::string describe(const LineSums& sums) {
  std::string text;
  auto add = [&text](const LineSum& line) {
    // The space goes in front of each entry, so one also follows every bar. With no rows at all
    // the text starts with the space of the first " |", which is why the case without cells
    // expects " | | - -".
    if (!text.empty() && text.back() != ' ') text += ' ';
    text += describe(line);
  };
  for (const LineSum& line : sums.rows) add(line);
  text += " |";
  for (const LineSum& line : sums.columns) add(line);
  text += " |";
  for (const LineSum& line : sums.diagonals) add(line);
  return text;
}

// The swapped case keeps row 2 at 4 + 8 + 3 = 15 but moves column 1 to 7 + 5 + 8 = 20 and column 2
// to 6 + 1 + 3 = 10, so a row can be right while the lines crossing it are missed. In the case
// with one empty cell in the top row, 7 + 8 already equals the target of 15, yet the line gets no
// tick because it is not full. Without cells the target 0 equals the sum 0, and the diagonals
// still must not count as magic.
TEST(MS_LineSums, EmptyCellsCountNothingAndOnlyFullLinesAreJudged) {
  struct Case {
    const char* what;
    Grid board;
    std::int64_t target;
    const char* sums;
  };
  const Case cases[] = {
      {"an empty board", {{E, E, E}, {E, E, E}, {E, E, E}}, 15, "- - - | - - - | - -"},
      {"the solution",
       {{2, 7, 6}, {9, 5, 1}, {4, 3, 8}},
       15,
       "15✓ 15✓ 15✓ | 15✓ 15✓ 15✓ | 15✓ 15✓"},
      {"two numbers swapped in the last row",
       {{2, 7, 6}, {9, 5, 1}, {4, 8, 3}},
       15,
       "15✓ 15✓ 15✓ | 15✓ 20✗ 10✗ | 10✗ 15✓"},
      // An empty cell adds nothing, not the -1 it is stored as.
      {"one empty cell", {{E, 7, 8}, {E, E, E}, {E, E, E}}, 15, "15 - - | - 7 8 | - 8"},
      {"the diagonals of an even order",
       {{16, E, E, 13}, {E, 11, 10, E}, {E, 7, 6, E}, {4, E, E, 1}},
       34,
       "29 21 13 5 | 20 18 16 14 | 34✓ 34✓"},
      {"a single cell", {{1}}, 1, "1✓ | 1✓ | 1✓ 1✓"},
      {"no cells", {}, 0, " | | - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(describe(lineSums(c.board, c.target)), c.sums);
  }
}

TEST(MS_LineSums, NumbersThatWouldOverflowAnIntStillAdd) {
  // Each number fits 32 bits, but two of them make 4,000,000,000, past the signed limit of
  // 2,147,483,647. The sum, the target and the printed text all have to carry the wider value.
  const std::int32_t big = 2'000'000'000;
  const LineSums sums = lineSums({{big, big}, {E, E}}, 4'000'000'000);
  EXPECT_EQ(sums.rows[0].sum, 4'000'000'000);
  EXPECT_EQ(sums.rows[0].state, LineState::magic);
  EXPECT_EQ(sumText(sums.rows[0]), "4000000000");
}

TEST(MS_LineSums, APreviewShowsShortEntriesWholeAndTheTailOfLongOnes) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Up to four digits are shown whole. From five on, an ellipsis and the last three digits are
  // shown, so the text stays four characters long and the digit just typed remains visible.
  for (const Case& c : {Case{"", ""}, Case{"7", "7"}, Case{"4912", "4912"},
                        Case{"49123", "\u2026123"}, Case{"1234567890", "\u2026890"}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(previewText(c.typed), c.shown);
  }
}

class MagicSquareSumsTest : public testing::MagicSquareTest {
 protected:
  const SumLooks& looks() const { return *grid().sumLooks; }

  // One label as the player reads it: its text ("-" for none) and then its look, the same
  // marks as describe() uses; a look that fits none of the three states reads "?".
  std::string shownLine(const std::string& name) const {
    // Text, ink, weight and tick are read from the scene objects rather than from lineSums, so a
    // label that was not refreshed after a change shows up as a difference.
    const TextLabel& text = *object(name).getComponent<TextLabel>();
    const bool ticked = shown(name + "_Mark");
    const Rgb ink = text.style().color;
    const bool bold = text.style().bold;
    std::string shows = text.text().empty() ? "-" : text.text();
    // All three signs of a state must agree. A missed line has no mark object of its own, only its
    // ink and bold text, so the cross is added here to match describe(). A mixed look, such as the
    // magic ink without a tick, ends in "?", which no expected string contains.
    if (ink == looks().magic && bold && ticked) return shows + "\u2713";
    if (ink == looks().missed && bold && !ticked) return shows + "\u2717";
    if (ink == looks().incomplete && !bold && !ticked) return shows;
    return shows + "?";
  }
  // In the order describe() writes a board's sums.
  std::string shownSums() const {
    const int n = manager().getBoardSize();
    std::vector<std::string> parts;
    for (int r = 0; r < n; ++r) parts.push_back(shownLine("Sum_Row_" + std::to_string(r)));
    parts.emplace_back("|");
    for (int c = 0; c < n; ++c) parts.push_back(shownLine("Sum_Col_" + std::to_string(c)));
    parts.emplace_back("|");
    parts.push_back(shownLine("Sum_Diag_0"));
    parts.push_back(shownLine("Sum_Diag_1"));
    std::string text;
    for (const std::string& part : parts) {
      if (!text.empty()) text += ' ';
      text += part;
    }
    return text;
  }
};

// The 3 x 3 solution is 2 7 6 / 9 5 1 / 4 3 8.
TEST_F(MagicSquareSumsTest, TheSumsFollowEveryChangeOfTheBoard) {
  // The steps share one game and each builds on the board the previous one left, so they can't be
  // reordered or run alone. The actions are only stored here and first run in the loop, after
  // startPlay().
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* sums;
  };
  const std::vector<Step> steps{
      {"start", [] {}, "- - - | - - - | - -"},
      {"a first number", [this] { enter(0, 0, "2"); }, "2 - - | 2 - - | 2 -"},
      {"a full row on target",
       [this] {
         // 2 + 7 + 6 = 15 fills the top row, while each column and diagonal it crosses still holds
         // a single number and stays unjudged.
         enter(0, 1, "7");
         enter(0, 2, "6");
       },
       "15✓ - - | 2 7 6 | 2 6"},
      {"a wrong number", [this] { enter(1, 1, "4"); }, "15✓ 4 - | 2 11 6 | 6 10"},
      {"a full column off target", [this] { enter(2, 1, "3"); }, "15✓ 4 3 | 2 14✗ 6 | 6 10"},
      {"undo", [this] { tapAndWait("Button_Undo"); }, "15✓ 4 - | 2 11 6 | 6 10"},
      {"redo", [this] { tapAndWait("Button_Redo"); }, "15✓ 4 3 | 2 14✗ 6 | 6 10"},
      {"continued in a new visit", [this] { resumePlay(); }, "15✓ 4 3 | 2 14✗ 6 | 6 10"},
      {"the wrong number mended", [this] { enter(1, 1, "5"); }, "15✓ 5 3 | 2 15✓ 6 | 7 11"},
      {"all but the last cell",
       [this] {
         // Only the bottom-right cell is left empty, so the hint in the next step has just one
         // place to go. Its row, column and diagonal each stand at 7, and the solution's 8 brings
         // all three to 15.
         enter(1, 0, "9");
         enter(1, 2, "1");
         enter(2, 0, "4");
       },
       "15✓ 15✓ 7 | 15✓ 15✓ 7 | 7 15✓"},
      {"a hint fills the last cell", [this] { tapAndWait("Button_Hint"); },
       "15✓ 15✓ 15✓ | 15✓ 15✓ 15✓ | 15✓ 15✓"},
      {"a cell emptied", [this] { enter(0, 0, ""); }, "13 15✓ 15✓ | 13 15✓ 15✓ | 13 15✓"},
      {"reset", [this] { tapAndWait("Button_Reset"); }, "- - - | - - - | - -"},
  };
  startPlay();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(shownSums(), step.sums);
  }
}

TEST_F(MagicSquareSumsTest, EveryLabelSitsOnItsLineOutsideTheFrameAndMovesWithTheBoard) {
  startPlay(4);
  const int n = manager().getBoardSize();
  const GameObject& frame = object("Board_Frame");
  const float right = frame.worldPosition().x + frame.worldScale().x * 0.5f;
  const float bottom = frame.worldPosition().y - frame.worldScale().y * 0.5f;
  const float top = frame.worldPosition().y + frame.worldScale().y * 0.5f;
  // Positions are centres and scales are full widths, so half the width is taken off to get the
  // left edge.
  auto left = [this](const std::string& name) {
    return object(name).worldPosition().x - object(name).worldScale().x * 0.5f;
  };
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const GameObject& row = object("Sum_Row_" + std::to_string(i));
    const GameObject& column = object("Sum_Col_" + std::to_string(i));
    EXPECT_NEAR(row.worldPosition().y, object(cellName(i, 0)).worldPosition().y, 1e-4);
    EXPECT_GE(left(row.name()), right - 1e-4);
    EXPECT_LE(column.worldPosition().y + column.worldScale().y * 0.5f, bottom + 1e-4);
    // Right-aligned against its tick, which is drawn right of the column's centre.
    EXPECT_LT(left(column.name()), object(cellName(0, i)).worldPosition().x);
    EXPECT_GT(left(column.name() + "_Mark"), object(cellName(0, i)).worldPosition().x);
  }
  // The first diagonal runs down to the bottom-right corner, so its sum sits below and to the
  // right of the frame. The other one ends at the top-right corner and has its sum above and to
  // the right.
  EXPECT_LE(object("Sum_Diag_0").worldPosition().y, bottom);
  EXPECT_GE(object("Sum_Diag_1").worldPosition().y, top);
  EXPECT_GE(left("Sum_Diag_0"), right - 1e-4);
  EXPECT_GE(left("Sum_Diag_1"), right - 1e-4);
  // Everything stays inside the square the board is given.
  const BoardArea area = *grid().area;
  for (const auto& object : engine.scene()->objects()) {
    // The ticks' names begin with "Sum_" too, so they are held to the same bounds as the sums.
    // Inside this loop the name object means the loop variable and hides the fixture's lookup
    // function.
    if (object->name().rfind("Sum_", 0) != 0) continue;
    SCOPED_TRACE(object->name());
    const Vec3 at = object->worldPosition();
    const Vec3 size = object->worldScale();
    EXPECT_LE(at.x + size.x * 0.5f, area.centre.x + area.size * 0.5f + 1e-4);
    EXPECT_LE(at.y + size.y * 0.5f, area.centre.y + area.size * 0.5f + 1e-4);
    EXPECT_GE(at.y - size.y * 0.5f, area.centre.y - area.size * 0.5f - 1e-4);
  }

  // A later arrangement that moves and halves the board carries the sums along.
  GameObject& board = object("Board");
  // The offset from the board is compared instead of the position itself, because moving the board
  // leaves the offset alone and halving its scale halves it. A label not attached to the board
  // would keep its old place and fail both checks.
  const Vec3 before = object("Sum_Diag_0").worldPosition() - board.worldPosition();
  board.setLocalScale({board.localScale().x * 0.5f, board.localScale().y * 0.5f, 1.0f});
  board.setLocalPosition({-2.0f, 1.0f, board.localPosition().z});
  const Vec3 after = object("Sum_Diag_0").worldPosition() - board.worldPosition();
  EXPECT_NEAR(after.x, before.x * 0.5f, 1e-4);
  EXPECT_NEAR(after.y, before.y * 0.5f, 1e-4);
}

// The steps run in order on one game, and the typed text outlives a change of cell and a closed
// keypad: the 4 typed over cell (0, 0) reappears in (1, 1) and later in (2, 2).
TEST_F(MagicSquareSumsTest, ThePreviewFollowsTypingInTheSelectedCellOnly) {
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* cell;     // the one cell showing a preview, or none
    const char* preview;  // what it shows
  };
  const std::vector<Step> steps{
      {"a cell opened", [this] { tapAndWait(cellName(0, 0)); }, nullptr, ""},
      {"a digit", [this] { type("1"); }, "Cell_0_0", "1"},
      {"a second digit", [this] { type("2"); }, "Cell_0_0", "12"},
      {"deleted back to one", [this] { tapAndWait("Key_Delete"); }, "Cell_0_0", "1"},
      {"deleted to nothing", [this] { tapAndWait("Key_Delete"); }, nullptr, ""},
      {"typed and confirmed",
       [this] {
         type("3");
         tapAndWait("Key_Ok");
       },
       nullptr, ""},
      {"over a number",
       [this] {
         // The cell already holds the 3 confirmed in the step before. The 4 is only previewed over
         // it and is not written to the board, which the check after the loop relies on.
         tapAndWait(cellName(0, 0));
         type("4");
       },
       "Cell_0_0", "4"},
      {"another cell chosen", [this] { tapAndWait(cellName(1, 1)); }, "Cell_1_1", "4"},
      {"closed with Escape", [this] { engine.keyPress("Escape"); }, nullptr, ""},
      // What was typed waits for the next OK, in the keypad and in the cell.
      {"opened again", [this] { tapAndWait(cellName(2, 2)); }, "Cell_2_2", "4"},
      {"a hint closes the keypad", [this] { tapAndWait("Button_Hint"); }, nullptr, ""},
      {"a refused entry",
       [this] {
         // The 3 x 3 board takes 1 to 9, so 10 is refused. The refusal has to take the preview
         // away and leave the cell's earlier number in place.
         tapAndWait(cellName(0, 0));
         type("10");
         tapAndWait("Key_Ok");
       },
       nullptr, ""},
  };
  startPlay();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // All nine cells are looked at after each step, so a preview left behind in the previously
    // selected cell is caught as well.
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        const std::string name = cellName(r, c);
        // The null test has to come first, since comparing a std::string with a null pointer is
        // undefined.
        const bool wanted = step.cell != nullptr && name == step.cell;
        EXPECT_EQ(shown(name + "_Preview"), wanted) << name;
        if (wanted) {
          EXPECT_EQ(label(name + "_Preview"), step.preview);
        }
      }
    }
  }
  EXPECT_EQ(cellLabel(0, 0).text(), "3") << "the number under a preview stays";
}

// At phone size (844 x 390): each ink against what lies under the middle of its text.
TEST_F(MagicSquareSumsTest, SumsAndPreviewStandOutFromWhatTheyAreDrawnOn) {
  startPlay();
  // Row 0 magic, column 1 missed, row 1 incomplete; then a number typed over a cell.
  for (const char* entry : {"0 0 2", "0 1 7", "0 2 6", "1 1 4", "2 1 3"}) {
    // Each entry is "row column number". Row and column are read as single digits, and the number
    // is everything from the fifth character on.
    const std::string text = entry;
    enter(text[0] - '0', text[2] - '0', text.substr(4));
  }
  // The 8 is typed but not confirmed, so the preview is on screen while row 2 still sums to 3 and
  // not to 11.
  tapAndWait(cellName(2, 2));
  type("8");
  // Stops the test unless magic, missed and incomplete sums are all on the board, since the
  // contrast checks need one of each.
  ASSERT_EQ(shownSums(), "15✓ 4 3 | 2 14✗ 6 | 6 10");

  tapgrid::testing::FixedTextMetrics metrics;
  const PaintList paint =
      resolvePaintList(engine.drawList(), engine.looks(), Viewport(844, 390), metrics);
  const Rgb previewInk = object("Cell_2_2_Preview").getComponent<TextLabel>()->style().color;
  struct Ink {
    const char* what;
    Rgb color;
    int seen = 0;
  };
  std::vector<Ink> inks{{"magic", looks().magic},
                        {"missed", looks().missed},
                        {"incomplete", looks().incomplete},
                        {"preview", previewInk}};
  for (std::size_t i = 0; i < paint.commands.size(); ++i) {
    const auto* text = std::get_if<PaintText>(&paint.commands[i]);
    if (text == nullptr) continue;
    // The middle of the text is probed: half its measured width from the left edge and half its
    // pixel size below its top.
    const float x = text->x + metrics.width(text->text, text->pixelSize, text->bold) * 0.5f;
    const float y = text->top + text->pixelSize * 0.5f;
    Rgb under = paint.background;
    // Later commands paint over earlier ones, so walking back from the text meets the topmost
    // shape beneath it first. The condition tests k before lowering it, so the loop visits i - 1
    // down to 0 without the unsigned index wrapping. If no shape covers the point, the background
    // colour stands.
    for (std::size_t k = i; k-- > 0;) {
      const auto* shape = std::get_if<PaintShape>(&paint.commands[k]);
      const auto inside = [x, y](const RoundedBox& box) {
        return x >= box.rect.x && y >= box.rect.y && x < box.rect.x + box.rect.w &&
               y < box.rect.y + box.rect.h;
      };
      if (shape == nullptr || !inside(shape->box)) continue;
      // A point within the outer box but outside the inner one lies on the border, so the border's
      // colour is what the text is seen against.
      under = shape->border && !inside(shape->border->inner) ? shape->border->color : shape->fill;
      break;
    }
    for (Ink& ink : inks) {
      // Texts are matched by colour alone, so any other label drawn in one of these inks is
      // measured and counted too.
      if (text->color != ink.color) continue;
      ++ink.seen;
      EXPECT_GE(contrastRatio(text->color, under), 4.5) << ink.what << " " << text->text;
    }
  }
  // An ink that was not drawn at all would pass the contrast check unnoticed, so each must have
  // been met at least once.
  for (const Ink& ink : inks) EXPECT_GT(ink.seen, 0) << ink.what;
}

}  // namespace
}  // namespace tapgrid::magic_square
