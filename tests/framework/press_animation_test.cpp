// The press animation with real engine time: shrink, restore, act once, and its failure cases.
#include "framework/press_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/manager_lookup.h"
#include "framework/scene_button.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Stands in for a game's controller: records when each action reached it.
class RecordingController final : public Component {
 public:
  explicit RecordingController(const Engine& clock) : clock_(clock) {}
  void buttonAction() { actionTimes.push_back(clock_.now()); }
  std::vector<double> actionTimes;

 private:
  const Engine& clock_;
};

// A function button of the usual kind: shrink -0.07, waits 0.1 and 0.1.
class TestButton final : public ManagedTappable<RecordingController> {
 public:
  TestButton() : ManagedTappable({-0.07f, 0.1f, 0.1f}) {}
  bool tapAllowed = true;
  // Like a picker option, whose action closes the panel it sits on.
  bool hidesItselfOnAction = false;

 protected:
  bool acceptsTap() const override { return tapAllowed; }
  void pressAction() override {
    withController([](RecordingController& controller) { controller.buttonAction(); });
    if (hidesItselfOnAction) gameObject().setActive(false);
  }
};

void expectScale(const GameObject& object, float expected) {
  const Vec3 scale = object.localScale();
  EXPECT_FLOAT_EQ(scale.x, expected);
  EXPECT_FLOAT_EQ(scale.y, expected);
  EXPECT_FLOAT_EQ(scale.z, expected);
}

class PressAnimationTest : public testing::EngineFixture {
 protected:
  // A scene with `managers` objects tagged "Manager" and one button at the origin.
  void buildScene(int managers) {
    startScene([this, managers](Scene& scene) {
      for (int i = 0; i < managers; ++i) {
        GameObject& object = scene.createObject("Manager_" + std::to_string(i));
        object.setTag(kGameManagerTag);
        controllers.push_back(&object.addComponent<RecordingController>(engine));
      }
      // Same component, no tag: must never be taken for the manager.
      decoy = &scene.createObject("Decoy").addComponent<RecordingController>(engine);
      buttonObject = &scene.createObject("Button_Test");
      buttonObject->setTappable(true);
      button = &buttonObject->addComponent<TestButton>();
    });
  }

  const std::vector<double>& actions() const { return controllers.front()->actionTimes; }

  std::vector<RecordingController*> controllers;
  RecordingController* decoy = nullptr;
  GameObject* buttonObject = nullptr;
  TestButton* button = nullptr;
};

TEST_F(PressAnimationTest, ShrinksRestoresThenActsAfterBothWaits) {
  buildScene(1);
  const Vec3 centre = buttonObject->worldPosition();
  ASSERT_EQ(engine.scene()->hitTest(centre.x, centre.y), buttonObject);
  ASSERT_TRUE(tapOn(*buttonObject));
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.09);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.01);
  expectScale(*buttonObject, 1.0f);
  EXPECT_TRUE(actions().empty());
  engine.advance(0.09);
  EXPECT_TRUE(actions().empty()) << "acted before 0.2 s";
  engine.advance(0.01);
  ASSERT_EQ(actions().size(), 1u);
  EXPECT_NEAR(actions()[0], 0.2, 1e-6);
  engine.advance(5.0);
  EXPECT_EQ(actions().size(), 1u) << "acts exactly once";
  expectScale(*buttonObject, 1.0f);
}

TEST_F(PressAnimationTest, ShrinkIsAddedToEachAxisNotMultiplied) {
  buildScene(1);
  buttonObject->setLocalScale({2.0f, 0.5f, 1.0f});
  tapOn(*buttonObject);
  const Vec3 pressed = buttonObject->localScale();
  EXPECT_FLOAT_EQ(pressed.x, 1.93f);
  EXPECT_FLOAT_EQ(pressed.y, 0.43f);
  EXPECT_FLOAT_EQ(pressed.z, 0.93f);
  engine.advance(0.2);
  EXPECT_EQ(buttonObject->localScale(), (Vec3{2.0f, 0.5f, 1.0f}));
}

TEST_F(PressAnimationTest, SceneButtonLoadsItsSceneAfterPressAndSettle) {
  engine.registerScene("Target", [](Scene& scene) { scene.createObject("Target_Marker"); });
  GameObject* back = nullptr;
  startScene([&back](Scene& scene) {
    back = &scene.createObject("Button_Back");
    back->setTappable(true);
    back->addComponent<SceneButton>(PressStyle{-0.07f, 0.1f, 0.05f}, "Target");
  });
  tapOn(*back);
  expectScale(*back, 0.93f);
  engine.advance(0.1);
  expectScale(*back, 1.0f);
  engine.advance(0.04);
  EXPECT_EQ(engine.sceneName(), "Test");
  engine.advance(0.01);
  EXPECT_EQ(engine.sceneName(), "Target");
  EXPECT_NE(engine.scene()->find("Target_Marker"), nullptr);
}

TEST_F(PressAnimationTest, RefusedTapNeitherAnimatesNorActs) {
  buildScene(1);
  button->tapAllowed = false;
  tapOn(*buttonObject);
  expectScale(*buttonObject, 1.0f);
  EXPECT_EQ(engine.routines().size(), 0u);
  engine.advance(1.0);
  EXPECT_TRUE(actions().empty());
}

TEST_F(PressAnimationTest, TapConditionIsTestedOnlyAtTheTap) {
  buildScene(1);
  tapOn(*buttonObject);
  button->tapAllowed = false;
  engine.advance(0.2);
  EXPECT_EQ(actions().size(), 1u);
}

TEST_F(PressAnimationTest, WithoutManagerTheTapAnimatesAndSkipsTheAction) {
  buildScene(0);
  EXPECT_EQ(button->gameManager, nullptr);
  tapOn(*buttonObject);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.2);
  expectScale(*buttonObject, 1.0f);
  EXPECT_TRUE(decoy->actionTimes.empty());
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(PressAnimationTest, FirstOfTwoManagersIsUsed) {
  buildScene(2);
  tapOn(*buttonObject);
  engine.advance(0.2);
  EXPECT_EQ(controllers[0]->actionTimes.size(), 1u);
  EXPECT_TRUE(controllers[1]->actionTimes.empty());
}

TEST_F(PressAnimationTest, HandedDownManagerIsKeptAtStart) {
  // Board-made cells receive their manager before they start; start must not replace it.
  GameObject* manager = nullptr;
  RecordingController* handed = nullptr;
  startScene([&](Scene& scene) {
    GameObject& tagged = scene.createObject("Manager");
    tagged.setTag(kGameManagerTag);
    tagged.addComponent<RecordingController>(engine);
    manager = &scene.createObject("Board_Manager");
    handed = &manager->addComponent<RecordingController>(engine);
    buttonObject = &scene.createObject("Cell_0_0");
    buttonObject->setTappable(true);
    button = &buttonObject->addComponent<TestButton>();
    button->gameManager = manager;
  });
  EXPECT_EQ(button->gameManager, manager);
  tapOn(*buttonObject);
  engine.advance(0.2);
  EXPECT_EQ(handed->actionTimes.size(), 1u);
}

TEST_F(PressAnimationTest, DeactivatedMidPressNeverActs) {
  buildScene(1);
  tapOn(*buttonObject);
  engine.advance(0.15);
  buttonObject->setActive(false);
  buttonObject->setActive(true);
  engine.advance(1.0);
  EXPECT_TRUE(actions().empty());
}

TEST_F(PressAnimationTest, HiddenWhileShrunkComesBackAtItsSize) {
  // A panel hidden while one of its buttons is pressed must not bring the button back
  // smaller, and the next press must shrink it by one step only.
  buildScene(1);
  tapOn(*buttonObject);
  engine.advance(0.05);
  buttonObject->setActive(false);
  expectScale(*buttonObject, 1.0f);
  buttonObject->setActive(true);
  tapOn(*buttonObject);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.2);
  expectScale(*buttonObject, 1.0f);
  EXPECT_EQ(actions().size(), 1u);
}

TEST_F(PressAnimationTest, HiddenByItsOwnEarlierPressWhileShrunkComesBackAtItsSize) {
  // The first press's action hides the object while a second press has it shrunk: the
  // second press ends first, the first one last, and the scale must still be put back.
  buildScene(1);
  button->hidesItselfOnAction = true;
  tapOn(*buttonObject);
  engine.advance(0.15);
  tapOn(*buttonObject);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.05);
  ASSERT_FALSE(buttonObject->activeSelf());
  EXPECT_EQ(actions().size(), 1u);
  expectScale(*buttonObject, 1.0f);
  buttonObject->setActive(true);
  tapOn(*buttonObject);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.1);
  expectScale(*buttonObject, 1.0f);
}

TEST_F(PressAnimationTest, TwoOverlappingTapsBothActAndLeaveTheSizeUnchanged) {
  buildScene(1);
  tapOn(*buttonObject);
  engine.advance(0.05);
  tapOn(*buttonObject);
  // The second press shrinks from the resting size, not from the shrunk one.
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.1);
  expectScale(*buttonObject, 1.0f);
  engine.advance(0.05);
  ASSERT_EQ(actions().size(), 1u);
  engine.advance(0.05);
  ASSERT_EQ(actions().size(), 2u);
  EXPECT_NEAR(actions()[0], 0.2, 1e-6);
  EXPECT_NEAR(actions()[1], 0.25, 1e-6);
  expectScale(*buttonObject, 1.0f);
}

TEST_F(PressAnimationTest, ThreeRapidTapsNeverShrinkMoreThanOneStep) {
  buildScene(1);
  float smallest = 1.0f;
  for (int tap = 0; tap < 3; ++tap) {
    tapOn(*buttonObject);
    smallest = std::min(smallest, buttonObject->localScale().x);
    engine.advance(0.03);
    smallest = std::min(smallest, buttonObject->localScale().x);
  }
  engine.advance(1.0);
  EXPECT_FLOAT_EQ(smallest, 0.93f);
  ASSERT_EQ(actions().size(), 3u);
  EXPECT_NEAR(actions()[0], 0.20, 1e-6);
  EXPECT_NEAR(actions()[1], 0.23, 1e-6);
  EXPECT_NEAR(actions()[2], 0.26, 1e-6);
  expectScale(*buttonObject, 1.0f);
  // A later single press still behaves normally.
  tapOn(*buttonObject);
  expectScale(*buttonObject, 0.93f);
  engine.advance(0.2);
  expectScale(*buttonObject, 1.0f);
}

TEST_F(PressAnimationTest, EndingTheSceneOrEngineMidPressIsSafe) {
  // Stopped presses put their object's scale back while the scene is being replaced
  // or the engine shut down: that must touch nothing already gone.
  buildScene(1);
  engine.registerScene("Other", [](Scene& scene) {
    GameObject& object = scene.createObject("Button_Other");
    object.setTappable(true);
    object.addComponent<TestButton>();
  });
  tapOn(*buttonObject);
  ASSERT_TRUE(engine.start("Other"));
  EXPECT_EQ(engine.routines().size(), 0u);
  ASSERT_TRUE(tapOn(*engine.scene()->find("Button_Other")));
  EXPECT_EQ(engine.routines().size(), 1u);
}

}  // namespace
}  // namespace tapgrid

namespace tapgrid {
namespace {

class PressedLookTest : public PressAnimationTest {
 protected:
  MaterialSlot& giveMaterial() { return buttonObject->addComponent<MaterialSlot>("button"); }
};

TEST_F(PressedLookTest, ShowsPressedFromTheTapUntilTheActionWithTheMaterialKept) {
  buildScene(1);
  MaterialSlot& slot = giveMaterial();
  struct Moment {
    double advance;
    bool pressed;
  };
  tapOn(*buttonObject);
  // Through the shrink and the settle, until the action at 0.2 s has run.
  for (const Moment moment : {Moment{0.0, true}, {0.1, true}, {0.099, true}, {0.001, false}}) {
    engine.advance(moment.advance);
    SCOPED_TRACE(engine.now());
    EXPECT_EQ(slot.pressed(), moment.pressed);
    EXPECT_EQ(slot.material(), "button");
  }
  ASSERT_EQ(actions().size(), 1u);
}

TEST_F(PressedLookTest, OverlappingPressesStayPressedUntilTheLastEnds) {
  buildScene(1);
  MaterialSlot& slot = giveMaterial();
  tapOn(*buttonObject);
  engine.advance(0.15);
  tapOn(*buttonObject);
  engine.advance(0.05);
  EXPECT_EQ(actions().size(), 1u);
  EXPECT_TRUE(slot.pressed()) << "the second press still runs";
  engine.advance(0.15);
  EXPECT_FALSE(slot.pressed());
  EXPECT_EQ(actions().size(), 2u);
}

TEST_F(PressedLookTest, HiddenMidPressComesBackAtRest) {
  buildScene(1);
  MaterialSlot& slot = giveMaterial();
  button->hidesItselfOnAction = true;
  tapOn(*buttonObject);
  engine.advance(0.05);
  buttonObject->setActive(false);
  EXPECT_FALSE(slot.pressed());
  buttonObject->setActive(true);
  EXPECT_FALSE(slot.pressed());
  // A refused tap shows no press.
  button->tapAllowed = false;
  tapOn(*buttonObject);
  EXPECT_FALSE(slot.pressed());
}

}  // namespace
}  // namespace tapgrid
