// Scenes driven through the real engine: start order, deferred starts, scene loading,
// hit-testing, transforms through parents and tag look-ups.
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace tapgrid {
namespace {

using Trace = std::vector<std::string>;

// The empty body only gives these tests their own suite name; the engine, the trace and helpers
// such as startScene and tapOn come from the support code. The expected traces show what a
// Recorder writes: the object's name with ".start" when it starts and with ".tap" when it is
// tapped.
class SceneTest : public testing::EngineTest {};

// Cell is a child of Board but is created after Panel, so the expected trace tells creation order
// apart from a walk down the tree, which would put Cell second.
TEST_F(SceneTest, ObjectsStartInCreationOrderAfterTheBuilderReturns) {
  startScene([this](Scene& scene) {
    GameObject& board = scene.createObject("Board");
    board.addComponent<testing::Recorder>(trace);
    scene.createObject("Panel").addComponent<testing::Recorder>(trace);
    scene.createObject("Cell", &board).addComponent<testing::Recorder>(trace);
    EXPECT_TRUE(trace.empty()) << "nothing starts while the scene is being built";
  });
  EXPECT_EQ(trace, (Trace{"Board.start", "Panel.start", "Cell.start"}));
}

// Covers both ways of being hidden: Hidden has its own flag off, while Child is active itself but
// sits under an inactive Panel. Neither may start until the switch that hides it is turned on.
TEST_F(SceneTest, InactiveObjectsStartOnceWhenFirstShown) {
  startScene([this](Scene& scene) {
    GameObject& hidden = scene.createObject("Hidden");
    hidden.setActive(false);
    hidden.addComponent<testing::Recorder>(trace);
    GameObject& panel = scene.createObject("Panel");
    panel.setActive(false);
    scene.createObject("Child", &panel).addComponent<testing::Recorder>(trace);
    addButton(scene, "ShowHidden", {-3, 0, 0},
              [](GameObject& self) { self.scene().find("Hidden")->setActive(true); });
    addButton(scene, "ShowPanel", {0, 0, 0},
              [](GameObject& self) { self.scene().find("Panel")->setActive(true); });
    addButton(scene, "HideAll", {3, 0, 0}, [](GameObject& self) {
      self.scene().find("Hidden")->setActive(false);
      self.scene().find("Panel")->setActive(false);
    });
  });
  EXPECT_TRUE(trace.empty());

  // The trace is not cleared in this test, so each expected list also holds the starts that came
  // before.
  tapOn(object("ShowHidden"));
  EXPECT_EQ(trace, (Trace{"Hidden.start"}));
  tapOn(object("ShowPanel"));
  EXPECT_EQ(trace, (Trace{"Hidden.start", "Child.start"}));

  // Hides both objects and shows them again. A component that started on every showing would bring
  // the trace to four entries instead of two.
  tapOn(object("HideAll"));
  tapOn(object("ShowHidden"));
  tapOn(object("ShowPanel"));
  EXPECT_EQ(trace.size(), 2u) << "start runs once per component";
}

TEST_F(SceneTest, ObjectShownDuringATapStartsBeforeTheTapReturns) {
  startScene([this](Scene& scene) {
    GameObject& picker = scene.createObject("Picker");
    picker.setActive(false);
    picker.addComponent<testing::Recorder>(trace);
    // The handler writes its entry after activating Picker, so a start made inside setActive would
    // come first in the trace. The start has to wait for the handler to end, yet happen before
    // tapOn returns, as nothing else runs before the check.
    addButton(scene, "Open", {}, [this](GameObject& self) {
      self.scene().find("Picker")->setActive(true);
      trace.push_back("tap done");
    });
  });
  tapOn(object("Open"));
  EXPECT_EQ(trace, (Trace{"tap done", "Picker.start"}));
}

TEST_F(SceneTest, SceneLoadWaitsUntilTheTapHasFinished) {
  engine.registerScene("Next", [this](Scene& scene) {
    scene.createObject("NextObject").addComponent<testing::Recorder>(trace);
  });
  startScene([this](Scene& scene) {
    // The handler goes on using self after asking for the load. An immediate load would take the
    // scene away from under it, and the name read here would no longer be "Play".
    GameObject& button = addButton(scene, "Load", {}, [this](GameObject& self) {
      self.scene().context().loadScene("Next");
      trace.push_back("still in " + self.scene().name());
    });
    // A second handler on the same object still receives the same tap.
    button.addComponent<testing::Recorder>(trace);
  });
  // Drops the "Load.start" entry that the button's own Recorder wrote when the scene started, so
  // that what follows comes from the tap alone.
  trace.clear();
  tapOn(object("Load"));
  // Both handlers of the tapped object finish before the first object of the new scene starts.
  EXPECT_EQ(trace, (Trace{"still in Play", "Load.tap", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
}

// A key handler that taps an object (a keyboard shortcut) must not have the scene
// replaced under it: the load waits for the key event to end.
class TapsOnKey final : public Component {
 public:
  // The trace is held by reference, so it must outlive the scene that owns this component.
  TapsOnKey(std::string target, Trace& trace) : target_(std::move(target)), trace_(trace) {}
  // The result tells the engine whether the key was used, and keyPress passes it on: false for
  // "Escape", true for "Return".
  bool onKey(const std::string& key) override {
    if (key != "Return") return false;
    // This nests a tap inside the key event. The target must exist in the scene, because the
    // result of find is dereferenced directly.
    context().tapObject(*scene().find(target_));
    // Runs after the nested tap has returned, so the recorded scene name shows that the end of the
    // inner tap did not trigger the load.
    trace_.push_back("key handled in " + scene().name());
    return true;
  }

 private:
  std::string target_;
  Trace& trace_;
};

TEST_F(SceneTest, KeyThatTapsALoadingButtonReplacesTheSceneOnlyAfterTheKeyEvent) {
  engine.registerScene("Next", [this](Scene& scene) {
    scene.createObject("NextObject").addComponent<testing::Recorder>(trace);
  });
  startScene([this](Scene& scene) {
    addButton(scene, "Load", {},
              [](GameObject& self) { self.scene().context().loadScene("Next"); });
    scene.createObject("Shortcuts").addComponent<TapsOnKey>("Load", trace);
  });
  trace.clear();
  // A key that no component accepts changes nothing and is reported as unused.
  EXPECT_FALSE(engine.keyPress("Escape"));
  EXPECT_EQ(engine.sceneName(), "Play");
  EXPECT_TRUE(engine.keyPress("Return"));
  EXPECT_EQ(trace, (Trace{"key handled in Play", "NextObject.start"}));
  EXPECT_EQ(engine.sceneName(), "Next");
}

// Tries an unknown name by both routes: a load requested during a tap, which can only be logged,
// and a direct start, which also returns false. Comparing the scene's address rather than its name
// can also reveal a "Play" that was rebuilt.
TEST_F(SceneTest, UnknownSceneNameIsLoggedAndTheSceneStays) {
  Scene& play = startScene([](Scene& scene) {
    addButton(scene, "Load", {},
              [](GameObject& self) { self.scene().context().loadScene("Nowhere"); });
  });
  tapOn(object("Load"));
  EXPECT_EQ(engine.scene(), &play);
  EXPECT_FALSE(engine.start("Elsewhere"));
  EXPECT_EQ(engine.scene(), &play);
  // An ASSERT, because the two lines below index into the log and need both entries to be there.
  ASSERT_EQ(services.logLines.size(), 2u);
  EXPECT_NE(services.logLines[0].find("Nowhere"), std::string::npos);
  EXPECT_NE(services.logLines[1].find("Elsewhere"), std::string::npos);
}

// --- Hit-testing -------------------------------------------------------------------------

struct TapArea {
  std::string name;
  // The defaults describe an active, tappable unit square at the origin, so a case spells out only
  // what differs.
  Vec3 position = {};
  Vec3 scale = kUnitScale;
  bool active = true;
  bool tappable = true;
  // Names an object listed earlier in the same case, since it is looked up while the list is being
  // built. Empty means no parent.
  std::string parent = {};
};

struct HitCase {
  // Also becomes the test's name, with every character other than a letter or digit turned into an
  // underscore, so two cases must still differ after that change.
  std::string what;
  // Created in the listed order, which matters where two objects have the same z.
  std::vector<TapArea> objects;
  float x;
  float y;
  std::string expected;  // empty: nothing is hit
};
// GoogleTest finds this overload by argument-dependent lookup and prints the description on a
// failure instead of the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* out) {
  *out << c.what;
}

class HitTest : public testing::EngineTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, FindsTheNearestActiveTappableObject) {
  const HitCase& hit = GetParam();
  startScene([&hit](Scene& scene) {
    for (const TapArea& area : hit.objects) {
      // The lookup has to find inactive objects too: Panel is already switched off when Option
      // asks for it. With a null parent Option would become a visible root object and be hit.
      GameObject* parent = area.parent.empty() ? nullptr : scene.find(area.parent);
      GameObject& object = scene.createObject(area.name, parent);
      object.setLocalPosition(area.position);
      object.setLocalScale(area.scale);
      object.setTappable(area.tappable);
      object.setActive(area.active);
    }
  });
  GameObject* found = engine.scene()->hitTest(hit.x, hit.y);
  // A miss is turned into an empty string, so that hits and misses are compared in the same way.
  EXPECT_EQ(found == nullptr ? std::string() : found->name(), hit.expected);
}

// The scene is centred on the origin, so half its size gives the coordinate of an edge.
constexpr float kRightEdge = kSceneWidth / 2;
constexpr float kTopEdge = kSceneHeight / 2;

// Objects are unit squares before scaling. Board at x = 1 with scale 4 by 2 stretches its Cell
// over x from -1 to 3 and y from -1 to 1, so (2.9, 0.9) hits and (1.0, 1.1) misses. Wide reaches
// two units past the right edge, so the miss half a unit beyond that edge comes from the view's
// limit and not from the object's size. A scale of -2 still covers -1 to 1.
INSTANTIATE_TEST_SUITE_P(
    Taps, HitTest,
    ::testing::Values(
        HitCase{"smaller z is nearer", {{"Far", {0, 0, 1}}, {"Near", {0, 0, -1}}}, 0, 0, "Near"},
        HitCase{"nearer even if created first",
                {{"Near", {0, 0, -1}}, {"Far", {0, 0, 1}}},
                0,
                0,
                "Near"},
        HitCase{"later-created wins a tie", {{"First", {}}, {"Second", {}}}, 0, 0, "Second"},
        HitCase{"inactive is skipped",
                {{"Back", {0, 0, 1}}, {"Hidden", {0, 0, -1}, kUnitScale, false}},
                0,
                0,
                "Back"},
        HitCase{"child of inactive parent is skipped",
                {{"Back", {0, 0, 1}},
                 {"Panel", {}, kUnitScale, false, false},
                 {"Option", {0, 0, -1}, kUnitScale, true, true, "Panel"}},
                0,
                0,
                "Back"},
        HitCase{"non-tappable is skipped",
                {{"Back", {0, 0, 1}}, {"Label", {0, 0, -1}, kUnitScale, true, false}},
                0,
                0,
                "Back"},
        HitCase{"outside the unit square", {{"Cell", {}}}, 0.51f, 0, ""},
        HitCase{"edge of the unit square", {{"Cell", {}}}, 0.5f, -0.5f, "Cell"},
        HitCase{"in the letterbox bar",
                {{"Wide", {kRightEdge, 0, 0}, {4, 4, 1}}},
                kRightEdge + 0.5f,
                0,
                ""},
        HitCase{"inside the view edge",
                {{"Wide", {kRightEdge, 0, 0}, {4, 4, 1}}},
                kRightEdge - 0.5f,
                0,
                "Wide"},
        HitCase{"above the view", {{"Tall", {0, kTopEdge, 0}, {4, 4, 1}}}, 0, kTopEdge + 0.1f, ""},
        HitCase{"parent scale widens the area",
                {{"Board", {1, 0, 0}, {4, 2, 1}, true, false},
                 {"Cell", {}, kUnitScale, true, true, "Board"}},
                2.9f,
                0.9f,
                "Cell"},
        HitCase{"parent scale is not exceeded",
                {{"Board", {1, 0, 0}, {4, 2, 1}, true, false},
                 {"Cell", {}, kUnitScale, true, true, "Board"}},
                1.0f,
                1.1f,
                ""},
        HitCase{"not a number", {{"Cell", {}}}, std::nanf(""), 0, ""},
        HitCase{"negative scale still covers its area",
                {{"Flipped", {}, {-2, -2, 1}}},
                0.9f,
                0.9f,
                "Flipped"}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in these names. The cast is needed
      // because isalnum is undefined for a negative char.
      for (const char c : info.param.what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(SceneTest, DestroyedObjectsAreNeitherHitNorFound) {
  startScene([](Scene& scene) {
    GameObject& board = scene.createObject("Board");
    board.setTag("Board");
    GameObject& cell = scene.createObject("Cell", &board);
    cell.setTappable(true);
    cell.setTag("Cell");
  });
  // Only the parent is destroyed; its child must vanish with it. The checks follow at once, so
  // hit-testing, tags and names may not wait for a later step to notice.
  engine.scene()->destroy(object("Board"));
  EXPECT_FALSE(engine.tapAt(0, 0));
  EXPECT_TRUE(engine.scene()->findWithTag("Cell").empty());
  EXPECT_EQ(engine.scene()->find("Cell"), nullptr);
}

TEST_F(SceneTest, ObjectsAddedUnderADestroyedParentStayOutOfPlay) {
  GameObject* late = nullptr;
  startScene([](Scene& scene) { scene.createObject("Board"); });
  Scene& scene = *engine.scene();
  GameObject& board = object("Board");
  scene.destroy(board);
  // The destroyed board is still passed as a parent, so this test needs destroy to leave the
  // object itself in memory.
  late = &scene.createObject("Late", &board);
  late->setTappable(true);
  late->setTag("Cell");
  // Late was never switched off itself; it is inactive only through its parent.
  EXPECT_FALSE(late->activeInHierarchy());
  EXPECT_FALSE(engine.tapAt(0, 0));
  EXPECT_TRUE(scene.findWithTag("Cell").empty());
}

// --- Transforms and look-ups -------------------------------------------------------------

void expectVec(Vec3 actual, Vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(SceneTest, WorldPositionAndScaleComposeThroughParents) {
  startScene([](Scene& scene) {
    GameObject& board = scene.createObject("Board");
    board.setLocalPosition({1, 2, 3});
    board.setLocalScale({2, 4, 1});
    GameObject& cell = scene.createObject("Cell", &board);
    cell.setLocalPosition({0.5f, -0.25f, -1});
    cell.setLocalScale({0.5f, 0.5f, 1});
    GameObject& label = scene.createObject("Label", &cell);
    label.setLocalPosition({1, 1, 0});
    label.setLocalScale({0.5f, 0.5f, 1});
  });
  // World position is the parent's position plus the local one times the parent's world scale: for
  // Cell, 1 + 0.5 * 2 = 2, 2 - 0.25 * 4 = 1 and 3 - 1 = 2. Its world scale (1, 2, 1) then places
  // Label at 2 + 1 = 3 and 1 + 2 = 3.
  expectVec(object("Cell").worldPosition(), {2, 1, 2});
  expectVec(object("Cell").worldScale(), {1, 2, 1});
  expectVec(object("Label").worldPosition(), {3, 3, 2});
  expectVec(object("Label").worldScale(), {0.5f, 1, 1});

  // A press animation shrinks the cell; the label shrinks and moves with it.
  object("Cell").setLocalScale({0.25f, 0.25f, 1});
  // Cell's world scale is now (0.5, 1, 1) while its position is unchanged, so Label moves to 2 +
  // 0.5 = 2.5 and 1 + 1 = 2. A world value cached from the checks above would fail here.
  expectVec(object("Label").worldScale(), {0.25f, 0.5f, 1});
  expectVec(object("Label").worldPosition(), {2.5f, 2, 2});
}

TEST_F(SceneTest, InstantiatePlacesTheCopyAtAWorldPositionUnderAScaledParent) {
  startScene([](Scene& scene) {
    GameObject& board = scene.createObject("Board");
    board.setLocalPosition({-1, 1, 0});
    board.setLocalScale({2, 2, 1});
  });
  // The template sets a name and a local scale but no position, which is left to instantiate.
  const Template cellTemplate = [](GameObject& cell) {
    cell.setName("Cell_0_1");
    cell.setLocalScale({3, 3, 1});
  };
  // The position is given in world units, so it has to be converted for the parent: x becomes (4 +
  // 1) / 2 = 2.5 and y becomes (-2 - 1) / 2 = -1.5 locally. The template's scale stays local and
  // is doubled by Board.
  GameObject& cell = engine.scene()->instantiate(cellTemplate, {4, -2, 5}, &object("Board"));
  EXPECT_EQ(cell.name(), "Cell_0_1");
  EXPECT_EQ(cell.parent(), &object("Board"));
  expectVec(cell.worldPosition(), {4, -2, 5});
  expectVec(cell.worldScale(), {6, 6, 1});
}

// Three objects must be left out: Hidden by its own flag, UnderHidden by its parent's, and Other
// because its tag merely ends in "Manager". Second shows that being a child does not matter by
// itself.
TEST_F(SceneTest, TagLookUpReportsActiveObjectsInCreationOrder) {
  startScene([](Scene& scene) {
    scene.createObject("First").setTag("Manager");
    scene.createObject("Hidden").setTag("Manager");
    scene.find("Hidden")->setActive(false);
    GameObject& panel = scene.createObject("Panel");
    panel.setActive(false);
    scene.createObject("UnderHidden", &panel).setTag("Manager");
    scene.createObject("Other").setTag("ResourceManager");
    GameObject& root = scene.createObject("Root");
    scene.createObject("Second", &root).setTag("Manager");
    scene.createObject("Third").setTag("Manager");
  });
  std::vector<std::string> names;
  for (const GameObject* found : engine.scene()->findWithTag("Manager")) {
    names.push_back(found->name());
  }
  EXPECT_EQ(names, (Trace{"First", "Second", "Third"}));
  EXPECT_EQ(engine.scene()->findFirstWithTag("Manager"), &object("First"));
  EXPECT_EQ(engine.scene()->findFirstWithTag("Nothing"), nullptr);

  // Hiding the first match must move the answer on to the next active one, so an earlier result
  // may not be remembered.
  object("First").setActive(false);
  EXPECT_EQ(engine.scene()->findFirstWithTag("Manager"), &object("Second"));
}

}  // namespace
}  // namespace tapgrid
