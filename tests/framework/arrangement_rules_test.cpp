// The arrangement's own rules on a small screen: the stage kept as built at 16:9, corners in
// their corners, a lead beside a column or below the title, and a re-arrangement that only
// moves and scales.
#include "framework/arrangement.h"

#include <gtest/gtest.h>

#include "platform/viewport.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid::testing {
namespace {

class ArrangementRulesTest : public EngineFixture {
 protected:
  // A title, a 6 x 6 board of tappable cells as the lead, a row of buttons, and a button in
  // each top corner.
  void startScreen(int width, int height) {
    engine.setOutput(width, height);
    startScene([](Scene& scene) {
      Arrangement& arrangement = arrangementOf(scene);
      addLabel(scene, "Title", "Title", {-4.75f, 4.1f, 7.3f, 1.0f}, textStyle(0.8f),
               &arrangement.addPanel("Title", PanelRole::title));
      GameObject& board = arrangement.addPanel("Board", PanelRole::board, std::nullopt, true);
      for (int i = 0; i < 36; ++i) {
        GameObject& cell = addPanel(scene, "Cell_" + std::to_string(i),
                                    {1.0f + 1.5f * static_cast<float>(i % 6),
                                     3.75f - 1.5f * static_cast<float>(i / 6), 1.4f, 1.4f},
                                    "panel", &board);
        cell.setTappable(true);
      }
      GameObject& buttons = arrangement.addPanel("Buttons", PanelRole::controls);
      for (int i = 0; i < 3; ++i) {
        addPanel(scene, "Button_" + std::to_string(i),
                 {-6.9f + 2.3f * static_cast<float>(i), 1.0f, 2.1f, 1.0f}, "panel", &buttons)
            .setTappable(true);
      }
      addPanel(scene, "Button_Left", {-6.2f, 4.3f, 2.9f, 0.8f}, "panel",
               &arrangement.addPanel("Left", PanelRole::corner))
          .setTappable(true);
      addPanel(scene, "Button_Right", {7.9f, 4.4f, 1.4f, 0.8f}, "panel",
               &arrangement.addPanel("Right", PanelRole::cornerRight))
          .setTappable(true);
    });
  }
  PixelRect rect(const std::string& name) const { return engine.screenRect(object(name)); }
  const Arrangement& arrangement() const {
    return *object(kArrangementName).getComponent<Arrangement>();
  }
};

TEST_F(ArrangementRulesTest, SixteenByNineKeepsTheStageAsBuilt) {
  startScreen(1280, 720);
  EXPECT_EQ(arrangement().kind(), ArrangementKind::stage);
  for (const char* panel : {"Panel_Title", "Panel_Board", "Panel_Buttons", "Panel_Left"}) {
    EXPECT_EQ(object(panel).localPosition().x, 0.0f) << panel;
    EXPECT_EQ(object(panel).localScale().x, 1.0f) << panel;
  }
}

TEST_F(ArrangementRulesTest, EachShapeGetsItsArrangementWithCornersInTheirCorners) {
  struct Case {
    int width;
    int height;
    ArrangementKind kind;
  };
  for (const Case& c :
       {Case{390, 844, ArrangementKind::stack}, Case{844, 390, ArrangementKind::split},
        Case{2560, 720, ArrangementKind::stage}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    startScreen(c.width, c.height);
    EXPECT_EQ(arrangement().kind(), c.kind);
    const PixelRect left = rect("Button_Left");
    const PixelRect right = rect("Button_Right");
    // As far from the edges as on the stage (1.25 units there), or nearer.
    EXPECT_LT(left.left, 100.0f);
    EXPECT_LT(left.top, 40.0f);
    EXPECT_LT(right.top, 40.0f);
    EXPECT_GT(right.left + right.width, static_cast<float>(c.width) - 40.0f);
    EXPECT_GE(std::min(right.width, right.height), kControlPixels - 0.5f);
    // Below the corners, a stack starts with the title and keeps the board under it.
    if (c.kind == ArrangementKind::stack) {
      EXPECT_GE(rect("Title").top, left.top + left.height);
      EXPECT_GE(rect("Cell_0").top, rect("Title").top + rect("Title").height);
      EXPECT_GE(rect("Button_0").top, rect("Cell_35").top + rect("Cell_35").height);
    }
    if (c.kind == ArrangementKind::split) {
      EXPECT_GE(rect("Cell_0").left, rect("Button_2").left + rect("Button_2").width);
    }
  }
}

TEST_F(ArrangementRulesTest, ARearrangementMovesAndScalesPanelsOnly) {
  startScreen(390, 844);
  const Vec3 local = object("Cell_7").localPosition();
  const Vec3 scale = object("Cell_7").localScale();
  engine.setOutput(844, 390);
  engine.setOutput(1024, 768);
  EXPECT_EQ(object("Cell_7").localPosition().x, local.x);
  EXPECT_EQ(object("Cell_7").localPosition().y, local.y);
  EXPECT_EQ(object("Cell_7").localScale().x, scale.x);
  EXPECT_EQ(object("Cell_7").parent(), &object("Panel_Board"));
}

}  // namespace
}  // namespace tapgrid::testing
