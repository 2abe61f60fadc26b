// The engine invariants: quiet in normal play, and each broken rule named.
#include "framework/engine_invariants.h"

#include <gtest/gtest.h>

#include "framework/press_animation.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

class Pressable final : public Tappable {
 public:
  Pressable() : Tappable({-0.1f, 0.1f, 0.1f}) {}

 private:
  void pressAction() override {}
};

Routine idle() {
  // Far longer than any time these tests advance, so a routine started from this is still waiting
  // when the rules are checked.
  co_await wait(10.0f);
}

class EngineInvariantsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    startScene([this](Scene& scene) {
      button = &scene.createObject("Button_A");
      button->setTappable(true);
      // The resting scale is neither 1 nor uniform, so a check that compared against a unit scale
      // would fail here.
      button->setLocalScale({2.0f, 1.0f, 1.0f});
      button->addComponent<Pressable>();
    });
  }
  std::vector<std::string> check() const { return checkEngineInvariants(engine); }

  GameObject* button = nullptr;
};

TEST_F(EngineInvariantsTest, HoldBeforeDuringAndAfterAPress) {
  EXPECT_TRUE(check().empty());
  tapOn(*button);
  EXPECT_TRUE(check().empty());  // shrunk, but its press is still in flight
  engine.advance(0.3);
  EXPECT_TRUE(check().empty());
}

TEST_F(EngineInvariantsTest, NameAnObjectLeftAwayFromItsRestingScale) {
  tapOn(*button);
  engine.advance(0.3);
  // The press has ended by now, so no animation in flight excuses the difference from (2, 1, 1).
  button->setLocalScale({1.9f, 0.9f, 0.9f});
  const auto broken = check();
  ASSERT_EQ(broken.size(), 1u);
  // rfind with position 0 matches only at the start of the text, so this is a prefix test and the
  // rest of the message stays free to change.
  EXPECT_EQ(broken[0].rfind("\"Button_A\" rests at scale (1.900000, 0.900000", 0), 0u) << broken[0];
}

TEST_F(EngineInvariantsTest, NameARoutineOfAnObjectOutOfPlayOrGone) {
  GameObject& hidden = engine.scene()->createObject("Hidden");
  hidden.setActive(false);
  engine.routines().start(hidden.id(), idle(), engine.nowTicks());
  // An id that belongs to no object in the scene. It is started second, and the messages are
  // expected in that same order.
  engine.routines().start(987654321u, idle(), engine.nowTicks());
  const auto broken = check();
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[0], "a routine of \"Hidden\", which is out of play, is still waiting");
  EXPECT_EQ(broken[1],
            "a routine of object #987654321, which is not in the scene, is still waiting");
}

}  // namespace
}  // namespace tapgrid
