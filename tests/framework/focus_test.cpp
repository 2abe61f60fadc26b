// The keyboard focus: the board cursor's moves and presses, the menu focus, the ring.
#include "framework/focus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/press_animation.h"
#include "framework/scene_kit.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Counts the presses that reached their action.
class CountedPress : public Tappable {
 public:
  explicit CountedPress(int& presses) : Tappable({-0.1f, 0.1f, 0.1f}), presses_(presses) {}

 private:
  // Runs when a press completes, not when it begins, so tests advance the engine before they read
  // the count.
  void pressAction() override { ++presses_; }
  int& presses_;
};

class FocusTest : public testing::EngineFixture {
 protected:
  // A 3 x 4 board of cells "Cell_<row>_<column>", row 0 on top, and a hidden overlay.
  // Cells are created in an order unlike reading order, so the cursor must sort them.
  BoardCursor& startBoard(std::vector<std::string> closed = {}) {
    // Each call replaces the running scene and points cursor at the new one, which lets a test
    // loop over cases from a fresh board. The press counts are not reset in between.
    startScene([this, closed](Scene& scene) {
      for (int column = 3; column >= 0; --column) {
        for (int row = 2; row >= 0; --row) {
          const std::string name = "Cell_" + std::to_string(row) + "_" + std::to_string(column);
          GameObject& cell = scene.createObject(name);
          // Unit cells stand 1.1 apart, which leaves a gap of 0.1. Columns run from x = -2.0 to
          // 1.3 and rows go down from y = 1.0 to -1.2, so row 0 is on top.
          cell.setLocalPosition({1.1f * column - 2.0f, 1.0f - 1.1f * row, 0.0f});
          cell.setTappable(true);
          // The lookup creates the count at zero, and references into a std::map stay valid as
          // more names are added, so each cell can keep its own.
          cell.addComponent<CountedPress>(presses[name]);
        }
      }
      scene.createObject("Overlay").setActive(false);
      cursor = &addBoardCursor(scene, "ring");
      // The list is captured by value because the cursor goes on calling this rule after
      // startBoard has returned.
      cursor->setActable([closed](const GameObject& cell) {
        for (const std::string& name : closed) {
          if (cell.name() == name) return false;
        }
        return true;
      });
      cursor->pauseWhileShown(*scene.find("Overlay"));
    });
    return *cursor;
  }

  // Joins the names of all focused objects: an empty result means no focus, and two focused cells
  // would give a joined name that matches no expected one. Each comparison therefore also checks
  // that the focus is single.
  std::string focusedName() const {
    std::string name;
    for (const auto& object : engine.scene()->objects()) {
      if (object->focused()) name += object->name();
    }
    return name;
  }

  std::map<std::string, int> presses;
  BoardCursor* cursor = nullptr;
};

TEST_F(FocusTest, TheRingHidesUntilTheFirstArrowWhichShowsTheFirstCellThatCanBeActedOn) {
  // Closing the first two cells in reading order makes Cell_0_2 the start, so the test can tell a
  // search for an open cell from a fixed start at the corner.
  startBoard({"Cell_0_0", "Cell_0_1"});
  EXPECT_FALSE(object("FocusRing").activeInHierarchy());
  EXPECT_EQ(focusedName(), "");
  EXPECT_TRUE(engine.keyPress("ArrowDown"));
  EXPECT_TRUE(object("FocusRing").activeInHierarchy());
  EXPECT_EQ(focusedName(), "Cell_0_2") << "the first arrow only shows the cursor";
  EXPECT_TRUE(engine.keyPress("ArrowDown"));
  EXPECT_EQ(focusedName(), "Cell_1_2");
  // The ring frames the cell it is on.
  EXPECT_FLOAT_EQ(object("FocusRing").worldPosition().x, object("Cell_1_2").worldPosition().x);
  EXPECT_FLOAT_EQ(object("FocusRing").worldPosition().y, object("Cell_1_2").worldPosition().y);
  // keyPress returns false for a key that nothing handled.
  EXPECT_FALSE(engine.keyPress("Tab")) << "Tab is not a board key";
  EXPECT_FALSE(engine.keyPress("7"));
}

TEST_F(FocusTest, ArrowsStopAtTheEdgesAndHomeAndEndGoToTheRowsEnds) {
  struct Case {
    std::vector<const char*> keys;
    const char* focused;
  };
  // Each list starts from Cell_0_0. The last one goes right to Cell_0_1, down to Cell_1_1, right
  // to Cell_1_2 and up to Cell_0_2, so a vertical move keeps its column.
  const Case cases[] = {
      {{"ArrowLeft", "ArrowLeft"}, "Cell_0_0"},
      {{"ArrowUp"}, "Cell_0_0"},
      {{"ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight"}, "Cell_0_3"},
      {{"ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown"}, "Cell_2_0"},
      {{"ArrowDown", "End"}, "Cell_1_3"},
      {{"ArrowDown", "End", "Home"}, "Cell_1_0"},
      {{"ArrowRight", "ArrowDown", "ArrowRight", "ArrowUp"}, "Cell_0_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    startBoard();
    EXPECT_TRUE(engine.keyPress("ArrowUp"));  // shows the ring on Cell_0_0
    // A move stopped at an edge still counts as handled, so the key must return true even where
    // the focus stays put.
    for (const char* key : c.keys) EXPECT_TRUE(engine.keyPress(key)) << key;
    EXPECT_EQ(focusedName(), c.focused);
  }
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusedCellThroughItsTap) {
  startBoard({"Cell_0_0"});
  EXPECT_TRUE(engine.keyPress("Enter")) << "Enter acts on the start cell, showing the ring";
  EXPECT_EQ(focusedName(), "Cell_0_1");
  // Read before any time passes: the cell has already shrunk, while its action is still to come.
  EXPECT_LT(object("Cell_0_1").localScale().x, 1.0f) << "the press animation runs";
  engine.advance(0.2);
  EXPECT_EQ(presses["Cell_0_1"], 1);
  EXPECT_TRUE(engine.keyPress("ArrowDown"));
  EXPECT_TRUE(engine.keyPress("Space"));
  // Gives the press animation time to finish; the count rises only then.
  engine.advance(0.2);
  EXPECT_EQ(presses["Cell_1_1"], 1);
  // The ring kept the cell's resting size while it was pressed.
  // (a unit cell: a ring a tenth thick, straddling its edge).
  EXPECT_FLOAT_EQ(object("FocusRing_Top").localScale().x, 1.1f);
}

TEST_F(FocusTest, AnOpenOverlayTakesTheKeysFromTheCursor) {
  startBoard();
  // This first arrow just shows the ring on Cell_0_0, the cell that the blocked keys below must
  // neither leave nor press.
  EXPECT_TRUE(engine.keyPress("ArrowRight"));
  object("Overlay").setActive(true);
  for (const char* key : {"ArrowRight", "Enter", "Space", "Home"}) {
    EXPECT_FALSE(engine.keyPress(key)) << key;
  }
  // Leaves ample time for a press to reach its action, so a count of zero is not just a press
  // still under way.
  engine.advance(0.5);
  EXPECT_EQ(presses["Cell_0_0"], 0);
  object("Overlay").setActive(false);
  // One step leads to Cell_0_1, which shows that the cursor kept its place on Cell_0_0 and that
  // the ArrowRight sent under the overlay was dropped, not saved up.
  EXPECT_TRUE(engine.keyPress("ArrowRight"));
  EXPECT_EQ(focusedName(), "Cell_0_1");
}

TEST_F(FocusTest, MenuFocusCyclesOverShownButtonsAndPressesTheFocusedOne) {
  std::map<std::string, int> pressed;
  startScene([&pressed](Scene& scene) {
    // The hidden button stands between B and C, so passing from one to the other shows that it is
    // skipped.
    const char* names[] = {"Button_A", "Button_B", "Button_Hidden", "Button_C"};
    float y = 2.0f;
    for (const char* name : names) {
      GameObject& button = scene.createObject(name);
      button.setLocalPosition({0.0f, y, 0.0f});
      button.setLocalScale({4.0f, 1.0f, 1.0f});
      button.setTappable(true);
      button.addComponent<CountedPress>(pressed[name]);
      y -= 1.5f;
    }
    scene.find("Button_Hidden")->setActive(false);
    addMenuFocus(scene, "ring");
  });
  EXPECT_FALSE(engine.keyPress("Enter")) << "nothing is focused before a focus key";
  struct Step {
    const char* key;
    const char* focused;
  };
  // The steps build on each other. The fourth Tab wraps from C to A, Shift+Tab wraps back from A
  // to C, and the arrows move up and down the column. The last step ends on C, the button that
  // Space presses below.
  const Step steps[] = {
      {"Tab", "Button_A"},       {"Tab", "Button_B"},       {"Tab", "Button_C"},
      {"Tab", "Button_A"},       {"Shift+Tab", "Button_C"}, {"ArrowUp", "Button_B"},
      {"ArrowDown", "Button_C"}, {"Home", "Button_A"},      {"End", "Button_C"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    EXPECT_TRUE(engine.keyPress(step.key));
    ASSERT_NE(engine.scene()->find(step.focused), nullptr);
    EXPECT_TRUE(engine.scene()->find(step.focused)->focused());
  }
  // The ring stands off the button's edge.
  EXPECT_GT(object("FocusRing_Top").localScale().x, 4.0f);
  EXPECT_TRUE(engine.keyPress("Space"));
  engine.advance(0.2);
  EXPECT_EQ(pressed["Button_C"], 1);
  // The sum catches a press that went to any of the other buttons, the hidden one included.
  EXPECT_EQ(pressed["Button_A"] + pressed["Button_B"] + pressed["Button_Hidden"], 0);
}

TEST_F(FocusTest, FunctionButtonKeysTapTheirButtonsAndShowTheirHintsOnceAKeyIsPressed) {
  std::map<std::string, int> pressed;
  startScene([&pressed](Scene& scene) {
    float y = 3.0f;
    for (const char* name : {"Button_Verify", "Button_Hint", "Button_Reset", "Button_Next",
                             "Button_Previous", "Button_Home", "Button_Undo", "Button_Redo"}) {
      GameObject& button = scene.createObject(name);
      button.setLocalPosition({0.0f, y, 0.0f});
      button.setLocalScale({2.0f, 0.8f, 1.0f});
      button.setTappable(true);
      button.addComponent<CountedPress>(pressed[name]);
      // The buttons are 0.8 high and 0.9 apart, so they do not overlap.
      y -= 0.9f;
    }
    addPlayKeys(scene, "ring");
  });
  // Must come before the first key press, since the hints stay shown from then on.
  EXPECT_FALSE(object("Button_Verify_KeyHint").activeInHierarchy()) << "no keyboard yet";
  struct Case {
    const char* key;
    const char* button;
  };
  const Case cases[] = {{"v", "Button_Verify"},        {"h", "Button_Hint"},
                        {"r", "Button_Reset"},         {"PageDown", "Button_Next"},
                        {"PageUp", "Button_Previous"}, {"Escape", "Button_Home"},
                        {"u", "Button_Undo"},          {"Ctrl+z", "Button_Undo"},
                        {"Ctrl+y", "Button_Redo"},     {"Ctrl+Shift+z", "Button_Redo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Undo and Redo appear twice in the table, so each press is measured against the count before
    // it and not against 1.
    const int before = pressed[c.button];
    EXPECT_TRUE(engine.keyPress(c.key));
    engine.advance(0.2);
    EXPECT_EQ(pressed[c.button], before + 1);
  }
  // One hint for each button, even where two keys work: Undo also answers to "u" but shows Ctrl+Z.
  const std::pair<const char*, const char*> hints[] = {
      {"Button_Verify", "V"},    {"Button_Hint", "H"},        {"Button_Reset", "R"},
      {"Button_Next", "PgDn"},   {"Button_Previous", "PgUp"}, {"Button_Home", "Esc"},
      {"Button_Undo", "Ctrl+Z"}, {"Button_Redo", "Ctrl+Y"}};
  for (const auto& [button, hint] : hints) {
    const GameObject& label = object(std::string(button) + "_KeyHint");
    EXPECT_TRUE(label.activeInHierarchy()) << button;
    EXPECT_EQ(label.getComponent<TextLabel>()->text(), hint);
    // Under the caption: in the button's lower part, inside it.
    EXPECT_LT(label.worldPosition().y, object(button).worldPosition().y - 0.2f) << button;
  }
  // A hidden button leaves its key alone.
  object("Button_Hint").setActive(false);
  // The key is reported as unhandled, not swallowed, while its button is out of play.
  EXPECT_FALSE(engine.keyPress("h"));
}

TEST(FocusRingColorTest, EveryAccentStandsOutAgainstWhiteAndTheBackdrop) {
  const Rgb white{0xff, 0xff, 0xff};
  const Rgb backdrop{0xf4, 0xf1, 0xea};
  // The last two accents are light. White on white has a contrast ratio of 1, so that accent
  // cannot be returned unchanged and the ring colour has to be moved away from it.
  const Rgb accents[] = {{0x2b, 0x5f, 0xb3}, {0x6b, 0x3f, 0xa0}, {0x0e, 0x7c, 0x74},
                         {0xa3, 0x27, 0x3f}, {0xb4, 0x54, 0x0f}, {0xff, 0xc8, 0x45},
                         {0xff, 0xff, 0xff}};
  for (const Rgb accent : accents) {
    SCOPED_TRACE(std::to_string(accent.r) + "," + std::to_string(accent.g) + "," +
                 std::to_string(accent.b));
    // Both backgrounds are passed together, because one ring colour has to stand out against each
    // of them.
    const Rgb ring = focusRingColor(accent, {white, backdrop});
    EXPECT_GE(contrastRatio(ring, white), 3.0);
    EXPECT_GE(contrastRatio(ring, backdrop), 3.0);
  }
  // The light band inside the ring stands out on a board of accent-filled cells.
  EXPECT_GE(contrastRatio(white, {0x6b, 0x3f, 0xa0}), 3.0);
  // An accent that already stands out is kept as it is.
  EXPECT_EQ(focusRingColor({0x2b, 0x5f, 0xb3}, {white, backdrop}), (Rgb{0x2b, 0x5f, 0xb3}));
}

}  // namespace
}  // namespace tapgrid
