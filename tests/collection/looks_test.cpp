// What every scene of the collection shows: presses that can be seen, and texts and marks
// that stand out from what they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "collection/collection.h"
#include "framework/press_animation.h"
#include "platform/contrast.h"
#include "platform/paint_list.h"
#include "platform/visuals.h"
#include "tests/platform/fixed_text_metrics.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

class SceneLooksTest : public testing::EngineFixture {
 protected:
  void SetUp() override { ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{}); }
};

// The pressed look is drawn on the object's own shape: a button, key or cell without one
// would show its press only as a shrink of a few per cent.
TEST_F(SceneLooksTest, EveryTappableHasAShapeToShowItsPressOn) {
  for (const std::string& name : engine.sceneNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.start(name));
    for (const auto& object : engine.scene()->objects()) {
      if (object->getComponent<Tappable>() == nullptr) continue;
      const auto* slot = object->getComponent<MaterialSlot>();
      EXPECT_TRUE(slot != nullptr && !slot->material().empty()) << object->name();
    }
  }
}

// A phone held sideways, in CSS pixels: where text size is judged.
constexpr int kPhoneWidth = 844;
constexpr int kPhoneHeight = 390;
// Text larger than this at phone size reads at 3:1; smaller text needs 4.5:1.
constexpr int kLargeTextPixels = 24;

bool contains(const RoundedBox& box, float x, float y) {
  return x >= box.rect.x && y >= box.rect.y && x < box.rect.x + box.rect.w &&
         y < box.rect.y + box.rect.h;
}

// The colour under a point, from what was painted before the command at `index`.
Rgb backdropAt(const PaintList& paint, std::size_t index, float x, float y) {
  for (std::size_t k = index; k-- > 0;) {
    const PaintCommand& command = paint.commands[k];
    if (const auto* shape = std::get_if<PaintShape>(&command);
        shape && contains(shape->box, x, y)) {
      if (!shape->border || contains(shape->border->inner, x, y)) return shape->fill;
      return shape->border->color;
    }
    if (const auto* disc = std::get_if<PaintDisc>(&command)) {
      const float r = disc->box.rect.w * 0.5f;
      const float dx = x - (disc->box.rect.x + r);
      const float dy = y - (disc->box.rect.y + r);
      if (dx * dx + dy * dy <= r * r) return disc->color;
    }
  }
  return paint.background;
}

std::string hex(Rgb c) {
  std::ostringstream out;
  out << std::hex << (c.r << 16 | c.g << 8 | c.b);
  return out.str();
}

// Every text run and glyph on the screen as it is now, against what lies under its middle.
// Failures are kept by colour pair, so one look failing in many places reads as one line.
class ContrastAudit {
 public:
  void check(const Engine& engine, const std::string& where) {
    testing::FixedTextMetrics metrics;
    const PaintList paint = resolvePaintList(engine.drawList(), engine.looks(),
                                             Viewport(kPhoneWidth, kPhoneHeight), metrics);
    for (std::size_t i = 0; i < paint.commands.size(); ++i) {
      const PaintCommand& command = paint.commands[i];
      if (const auto* text = std::get_if<PaintText>(&command)) {
        const float x = text->x + metrics.width(text->text, text->pixelSize, text->bold) * 0.5f;
        const float y = text->top + text->pixelSize * 0.5f;
        judge(text->color, backdropAt(paint, i, x, y), text->pixelSize, where + ": " + text->text);
        judged_.insert(text->text);
      } else if (const auto* glyph = std::get_if<PaintGlyph>(&command)) {
        judge(glyph->color, backdropAt(paint, i, glyph->centreX, glyph->centreY), glyph->pixelSize,
              where + ": glyph " + glyph->glyph);
      }
    }
  }

  bool judged(const std::string& text) const { return judged_.count(text) != 0; }

  std::string failures() const {
    std::string lines;
    for (const auto& [colours, example] : failures_) lines += example + "\n";
    return lines;
  }

 private:
  void judge(Rgb ink, Rgb backdrop, int pixelSize, const std::string& what) {
    const double needed = pixelSize > kLargeTextPixels ? 3.0 : 4.5;
    const double ratio = contrastRatio(ink, backdrop);
    if (ratio >= needed) return;
    std::ostringstream line;
    line << std::round(ratio * 100) / 100 << ":1 (needs " << needed << ") " << hex(ink) << " on "
         << hex(backdrop) << " at " << pixelSize << " px, " << what;
    failures_.emplace(std::make_tuple(hex(ink), hex(backdrop), needed), line.str());
  }

  std::map<std::tuple<std::string, std::string, double>, std::string> failures_;
  std::set<std::string> judged_;
};

// Each scene as it opens, and as each of its tappables leaves it a second after a tap:
// pickers, message views, selections and the scenes they lead to.
TEST_F(SceneLooksTest, EveryTextStandsOutFromWhatItIsDrawnOn) {
  ContrastAudit audit;
  for (const std::string& name : engine.sceneNames()) {
    ASSERT_TRUE(engine.start(name));
    audit.check(engine, name);
    std::vector<std::string> tappables;
    for (const auto& object : engine.scene()->objects()) {
      if (object->getComponent<Tappable>() != nullptr) tappables.push_back(object->name());
    }
    for (const std::string& tapped : tappables) {
      ASSERT_TRUE(engine.start(name));
      const GameObject* target = engine.scene()->find(tapped);
      if (target == nullptr || !target->activeInHierarchy()) continue;
      tapOn(*target);
      engine.advance(1.0);
      audit.check(engine, name + " after " + tapped);
    }
  }
  EXPECT_EQ(audit.failures(), "");
}

// The collection's cards with levels solved: every title and progress text is among the
// texts judged, at phone size.
TEST_F(SceneLooksTest, TheCollectionsCardTextsStandOutWithProgressToo) {
  savedGames.setText("sudoku.solved", "1 2 3");
  savedGames.setText("tic-tac-toe.solved", "1 2 3 4 5");
  ASSERT_TRUE(engine.start(kCollectionScene));
  ContrastAudit audit;
  audit.check(engine, "Collection with progress");
  EXPECT_EQ(audit.failures(), "");
  EXPECT_TRUE(audit.judged("3 of 10 solved"));
  EXPECT_TRUE(audit.judged("5 of 5 solved"));
  for (const GameModule& game : collectionGames()) {
    if (!game.listed) continue;
    EXPECT_TRUE(audit.judged(game.title)) << game.title;
  }
}

// A mark tells a state apart from its neighbours: the selected cell from the cells around
// it, an attacked square from a free one. Its ring or its fill stands 3:1 from each
// neighbour's fill.
TEST_F(SceneLooksTest, EverySelectionMarkStandsOutFromItsNeighbours) {
  struct Mark {
    std::string mark;
    std::vector<std::string> neighbours;
  };
  const std::vector<Mark> marks{
      {"sudoku_cell_selected", {"sudoku_cell_open", "sudoku_cell_prefilled", "sudoku_box"}},
      {"magic_square_cell_selected", {"magic_square_cell", "magic_square_cell_hint"}},
      {"n_queens_cell_filled", {"n_queens_cell_empty"}},
      {"tic_tac_toe_button", {"tic_tac_toe_button_quiet", "background"}},
  };
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.mark);
    const MaterialLook* look = engine.looks().material(mark.mark);
    ASSERT_NE(look, nullptr);
    const Rgb ring = look->borderWidth > 0.0f ? look->border : look->fill;
    for (const std::string& neighbour : mark.neighbours) {
      SCOPED_TRACE(neighbour);
      const MaterialLook* other = engine.looks().material(neighbour);
      ASSERT_NE(other, nullptr);
      EXPECT_GE(std::max(contrastRatio(ring, other->fill), contrastRatio(look->fill, other->fill)),
                3.0)
          << hex(ring) << " and " << hex(look->fill) << " against " << hex(other->fill);
    }
  }
}

}  // namespace
}  // namespace tapgrid
