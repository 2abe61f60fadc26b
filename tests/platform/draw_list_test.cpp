// The draw list of a running scene: back to front, creation order on ties, and what
// each object contributes.
#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine_test_support.h"

namespace tapgrid {
namespace {

// A readable summary of one item: "shape:grey", "picture:digit_7", "text:Moves : 3".
std::string describe(const DrawShape& shape) {
  return "shape:" + shape.material;
}
std::string describe(const DrawPicture& picture) {
  return "picture:" + picture.picture;
}
std::string describe(const DrawText& text) {
  std::string joined;
  for (const TextRun& run : text.runs) joined += run.text;
  return "text:" + joined;
}

// The generic lambda lets overload resolution choose the describe for the type an item holds.
// Those overloads have to stand above this one: they live in an unnamed namespace, which
// argument-dependent look-up would not search.
std::vector<std::string> describe(const DrawList& list) {
  std::vector<std::string> items;
  for (const DrawItem& item : list) {
    items.push_back(std::visit([](const auto& drawn) { return describe(drawn); }, item));
  }
  return items;
}

// Returns the object so that a component can be added in the same statement. The position is
// local: with a parent it is measured in the parent's space.
GameObject& placed(Scene& scene, const std::string& name, Vec3 position,
                   GameObject* parent = nullptr) {
  GameObject& object = scene.createObject(name, parent);
  object.setLocalPosition(position);
  return object;
}

class DrawListTest : public testing::EngineTest {};

// Larger z is farther away and drawn first, so the expected order is z 5, then the two ties at 0,
// then -2.
TEST_F(DrawListTest, BackToFrontByDepthThenCreationOrderThenShapePictureText) {
  startScene([](Scene& scene) {
    placed(scene, "Front", {0, 0, -2}).addComponent<MaterialSlot>("accent");
    GameObject& cell = placed(scene, "Cell", {0, 0, 5});
    // Added in the "wrong" order: the object's own order is still shape, picture, text.
    cell.addComponent<TextLabel>("7");
    cell.addComponent<PictureSlot>("digit_7");
    cell.addComponent<MaterialSlot>("tile");
    placed(scene, "TieA", {}).addComponent<PictureSlot>("a");
    placed(scene, "TieB", {}).addComponent<PictureSlot>("b");
    // At z 9 this would head the list, so its absence shows that inactive objects are left out.
    GameObject& hidden = placed(scene, "Hidden", {0, 0, 9});
    hidden.addComponent<MaterialSlot>("hidden");
    hidden.setActive(false);
    // Nothing to draw: no material, no picture, no text.
    placed(scene, "Empty", {}).addComponent<MaterialSlot>();
    scene.find("Empty")->addComponent<PictureSlot>();
    scene.find("Empty")->addComponent<TextLabel>();
  });
  EXPECT_EQ(describe(engine.drawList()),
            (std::vector<std::string>{"shape:tile", "picture:digit_7", "text:7", "picture:a",
                                      "picture:b", "shape:accent"}));
}

TEST_F(DrawListTest, ChildrenUseTheirWorldDepthAndRectangle) {
  startScene([](Scene& scene) {
    GameObject& board = placed(scene, "Board", {1, 1, 0});
    board.setLocalScale({2, 4, 1});
    board.addComponent<MaterialSlot>("board", 0.2f);
    // Local z of -1 puts the label in front of the board.
    GameObject& label = placed(scene, "Label", {0.5f, 0, -1}, &board);
    // Under the board at (1, 1) scaled by (2, 4), the label's centre is 1 + 2 * 0.5 = 2 and 1 + 4
    // * 0 = 1, and its size is 2 * 0.5 = 1 by 4 * 0.25 = 1.
    label.setLocalScale({0.5f, 0.25f, 1});
    TextStyle style;
    style.size = 0.5f;
    label.addComponent<TextLabel>("<color=red>X</color> wins", style);
    GameObject& flat = placed(scene, "Flat", {0, 0, -3});
    // With zero width there is no area to fill, so this shape must be missing from the list
    // although it is active and has a material.
    flat.setLocalScale({0, 1, 1});
    flat.addComponent<MaterialSlot>("flat");
  });
  const DrawList list = engine.drawList();
  ASSERT_EQ(describe(list), (std::vector<std::string>{"shape:board", "text:X wins"}));
  // The radius comes through as given, not stretched by the board's 2 by 4 scale.
  EXPECT_FLOAT_EQ(std::get<DrawShape>(list[0]).cornerRadius, 0.2f);
  const DrawText& text = std::get<DrawText>(list[1]);
  EXPECT_FLOAT_EQ(text.rect.centreX, 2);
  EXPECT_FLOAT_EQ(text.rect.centreY, 1);
  EXPECT_FLOAT_EQ(text.rect.width, 1);
  EXPECT_FLOAT_EQ(text.rect.height, 1);
  EXPECT_FLOAT_EQ(text.lineHeight, 0.5f);
  ASSERT_EQ(text.runs.size(), 2u);
  EXPECT_EQ(text.runs[0].color, *namedColor("red"));
  // The style's colour was left at its default, and text outside the tags takes it.
  EXPECT_EQ(text.runs[1].color, TextStyle{}.color);
}

TEST_F(DrawListTest, ChangesRaiseTheRevisionAndShowInTheNextList) {
  startScene([](Scene& scene) { placed(scene, "Cell", {}).addComponent<PictureSlot>(); });
  // Read after the scene has started, so the rise checked below comes from setPicture and not from
  // the start.
  const std::uint64_t before = engine.revision();
  object("Cell").getComponent<PictureSlot>()->setPicture("queen");
  EXPECT_GT(engine.revision(), before);
  EXPECT_EQ(describe(engine.drawList()), (std::vector<std::string>{"picture:queen"}));
  object("Cell").getComponent<PictureSlot>()->clear();
  EXPECT_TRUE(engine.drawList().empty());
}

}  // namespace
}  // namespace tapgrid
