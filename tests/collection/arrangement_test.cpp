// Every scene arranged for phones, tablets and windows: on the output, clear of each other,
// large enough for a finger, hit where they are drawn; and kept whole through rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/arrangement.h"
#include "framework/board_zoom.h"
#include "platform/script_runner.h"
#include "platform/viewport.h"
#include "tests/support/game_fixture.h"

namespace tapgrid::testing {
namespace {

struct Size {
  int width;
  int height;
};

constexpr Size kSizes[] = {{360, 640},  {390, 844},  {430, 932},  {844, 390},
                           {768, 1024}, {1024, 768}, {1280, 720}, {1920, 1080}};

// A scene, and the taps that bring up what opens over it.
struct SceneState {
  const char* scene;
  std::vector<const char*> taps;
  std::vector<std::pair<const char*, int>> settings = {};
};

const std::vector<SceneState>& sceneStates() {
  static const std::vector<SceneState> states = {
      {"SudokuScene", {"Cell_0_0"}},  // the picker
      {"MS_GamePlay", {"Cell_0_0"}},  // the keypad
      {"N_Queen", {"Button_Hint"}},
      {"N_Queen", {}, {{"N_Queen_Level", 4}}},   // 8 x 8
      {"N_Queen", {}, {{"N_Queen_Level", 16}}},  // 20 x 20: zooms
      {"NumPuz", {}, {{"Np_Level", 6}}},         // 9 x 9
      {"TicTacToe", {}, {{"TTT_Level", 4}}},     // 7 x 7
      {"TicTacToe_Level", {"Button_Play"}},      // the opponent step
  };
  return states;
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
  constexpr float kSlack = 0.5f;
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.left + inner.width <= outer.left + outer.width + kSlack &&
         inner.top + inner.height <= outer.top + outer.height + kSlack;
}

bool overlap(const PixelRect& a, const PixelRect& b) {
  constexpr float kSlack = 1.0f;
  return a.left + a.width > b.left + kSlack && b.left + b.width > a.left + kSlack &&
         a.top + a.height > b.top + kSlack && b.top + b.height > a.top + kSlack;
}

const GameObject* panelOf(const GameObject& object) {
  const GameObject* up = &object;
  while (up->parent() != nullptr) up = up->parent();
  return up->name().rfind("Panel_", 0) == 0 ? up : nullptr;
}

bool within(const GameObject& object, const std::string& ancestorName) {
  for (const GameObject* up = &object; up != nullptr; up = up->parent()) {
    if (up->name() == ancestorName) return true;
  }
  return false;
}

// What opens over the rest: the picker, the keypad, the hint board.
bool onTop(const GameObject& object) {
  return within(object, "Panel_Picker") || within(object, "Panel_Keyboard") ||
         within(object, "HintBoard");
}

bool isCell(const GameObject& object) {
  return object.name().rfind("Cell_", 0) == 0;
}

class ArrangementTest : public GameFixture {
 protected:
  void open(const SceneState& state, Size size) {
    // The first level of each game, unless the state asks for another.
    for (const char* key : {"N_Queen_Level", "Np_Level", "TTT_Level"}) settings.setInt(key, 0);
    for (const auto& [key, value] : state.settings) settings.setInt(key, value);
    engine.setOutput(size.width, size.height);
    ASSERT_TRUE(engine.start(state.scene));
    engine.advance(0.5);
    for (const char* name : state.taps) tapAndWait(name, 0.5);
  }

  PixelRect output() const {
    const Viewport& view = engine.viewport();
    return {0.0f, 0.0f, static_cast<float>(view.outputWidth()),
            static_cast<float>(view.outputHeight())};
  }

  std::vector<const GameObject*> controls() const {
    std::vector<const GameObject*> found;
    for (const auto& object : engine.scene()->objects()) {
      if (!object->destroyed() && object->activeInHierarchy() && object->tappable()) {
        found.push_back(object.get());
      }
    }
    return found;
  }

  // The least a cell of an n x n board gets on this output: 44 px where the shorter side
  // holds that many, else nine tenths of its share of that side (the gaps take the rest):
  // a 9 x 9 board across 390 px, 39.
  static float cellNeed(int n, Size size) {
    const float side = static_cast<float>(std::min(size.width, size.height));
    return std::min(kCellPixels, 0.9f * side / static_cast<float>(n));
  }
  // 48 px; 44 (the guidelines' least) on a 360-px phone, whose width cannot hold the magic
  // square's seven keys or the two opponent buttons at 48 beside each other.
  static float controlNeed(Size size) {
    return std::min(size.width, size.height) < 380 ? 44.0f : kControlPixels;
  }

  std::string dump() {
    std::string lines;
    ScriptRunner runner(engine, [&lines](const std::string& line) { lines += line + "\n"; });
    runner.runLine("dump");
    return lines;
  }
};

TEST_F(ArrangementTest, EveryControlIsOnTheOutputLargeEnoughAndHitAtItsCentre) {
  const std::vector<std::string> names = engine.sceneNames();
  std::vector<SceneState> states;
  for (const std::string& name : names) {
    // The scaffold of a game still to come lays out its 16 x 16 grid and nothing more.
    if (name != "MF_Scaffold") states.push_back({name.c_str(), {}});
  }
  states.insert(states.end(), sceneStates().begin(), sceneStates().end());
  for (const SceneState& state : states) {
    for (const Size size : kSizes) {
      SCOPED_TRACE(std::string(state.scene) + " " + (state.taps.empty() ? "" : state.taps[0]) +
                   " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      open(state, size);
      const std::vector<const GameObject*> all = controls();
      int boardSize = 0;
      for (const GameObject* control : all) {
        if (isCell(*control)) ++boardSize;
      }
      boardSize = static_cast<int>(std::lround(std::sqrt(static_cast<float>(boardSize))));
      for (const GameObject* control : all) {
        const PixelRect rect = engine.screenRect(*control);
        EXPECT_TRUE(contains(output(), rect))
            << control->name() << " at " << rect.left << "," << rect.top << " " << rect.width << "x"
            << rect.height;
        const bool cell = isCell(*control);
        const float need = cell ? cellNeed(boardSize, size) : controlNeed(size);
        // N-queens boards too fine for a finger zoom in instead.
        const bool zooms = cell && state.scene == std::string("N_Queen") && rect.width < 40.0f;
        if (!zooms) {
          EXPECT_GE(std::min(rect.width, rect.height) + 0.5f, need)
              << control->name() << " is " << rect.width << "x" << rect.height;
        }
        const Vec3 centre = control->worldPosition();
        const GameObject* hit = engine.scene()->hitTest(centre.x, centre.y);
        // What lies under an open picker, a backdrop under its own keys, and cells too
        // fine for a finger (the first tap zooms in) are covered by design.
        if (hit != nullptr && hit != control &&
            ((onTop(*hit) &&
              (!onTop(*control) || control->name().find("Backdrop") != std::string::npos)) ||
             within(*hit, control->name()) || hit->name() == "ZoomShield")) {
          continue;
        }
        EXPECT_EQ(hit, control) << control->name() << " is covered by "
                                << (hit != nullptr ? hit->name() : "nothing");
      }
    }
  }
}

TEST_F(ArrangementTest, PanelsStandApartOnEveryOutput) {
  for (const std::string& name : engine.sceneNames()) {
    for (const Size size : kSizes) {
      SCOPED_TRACE(name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      open({name.c_str(), {}}, size);
      // What each panel shows now: the union of its drawn objects.
      std::vector<std::pair<const GameObject*, PixelRect>> shown;
      for (const auto& object : engine.scene()->objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        const GameObject* panel = panelOf(*object);
        if (panel == nullptr || onTop(*object) || object->components().empty()) continue;
        const PixelRect rect = engine.screenRect(*object);
        EXPECT_TRUE(contains(output(), rect)) << object->name();
        auto entry = std::find_if(shown.begin(), shown.end(),
                                  [panel](const auto& item) { return item.first == panel; });
        if (entry == shown.end()) {
          shown.emplace_back(panel, rect);
          continue;
        }
        PixelRect& box = entry->second;
        const float right = std::max(box.left + box.width, rect.left + rect.width);
        const float bottom = std::max(box.top + box.height, rect.top + rect.height);
        box.left = std::min(box.left, rect.left);
        box.top = std::min(box.top, rect.top);
        box.width = right - box.left;
        box.height = bottom - box.top;
      }
      for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
          EXPECT_FALSE(overlap(shown[a].second, shown[b].second))
              << shown[a].first->name() << " and " << shown[b].first->name();
        }
      }
    }
  }
}

TEST_F(ArrangementTest, NothingThatCanBeTappedLiesUnderANotchOrAHomeBar) {
  // A phone's insets either way round: the notch at the top, or at the left when turned.
  struct Case {
    Size size;
    SafeInsets insets;
  };
  for (const Case& c : {Case{{390, 844}, {47.0f, 0.0f, 34.0f, 0.0f}},
                        Case{{844, 390}, {0.0f, 47.0f, 21.0f, 47.0f}}}) {
    for (const char* name : {"Collection", "SudokuScene", "N_Queen", "TicTacToe_Level"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(c.size.width));
      engine.setOutput(c.size.width, c.size.height, c.insets);
      ASSERT_TRUE(engine.start(name));
      engine.advance(0.5);
      const PixelRect safe{c.insets.left, c.insets.top,
                           static_cast<float>(c.size.width) - c.insets.left - c.insets.right,
                           static_cast<float>(c.size.height) - c.insets.top - c.insets.bottom};
      for (const GameObject* control : controls()) {
        EXPECT_TRUE(contains(safe, engine.screenRect(*control))) << control->name();
      }
      // The background still reaches the edges.
      const PixelRect background = engine.screenRect(object("Background"));
      EXPECT_TRUE(contains(background, output()));
    }
  }
}

TEST_F(ArrangementTest, TheSixteenByNineOutputKeepsTheStageAsBuilt) {
  for (const std::string& name : engine.sceneNames()) {
    SCOPED_TRACE(name);
    open({name.c_str(), {}}, {1280, 720});
    for (const auto& object : engine.scene()->objects()) {
      if (object->name().rfind("Panel_", 0) != 0 || object->parent() != nullptr) continue;
      const Vec3 at = object->localPosition();
      const Vec3 scale = object->localScale();
      EXPECT_EQ(at.x, 0.0f) << object->name();
      EXPECT_EQ(at.y, 0.0f) << object->name();
      EXPECT_EQ(scale.x, 1.0f) << object->name();
      EXPECT_EQ(scale.y, 1.0f) << object->name();
    }
  }
}

// Values, texts, pictures and active flags: everything but where things are.
std::string withoutPlaces(const std::string& dump) {
  static const std::regex places(R"re(, "(pos|scale|screen)": \[[^\]]*\])re");
  return std::regex_replace(dump, places, "");
}

TEST_F(ArrangementTest, RotatingMidGameKeepsEveryBoardWhole) {
  // A move made and something left open on top, in each game.
  const std::vector<SceneState> games = {
      {"SudokuScene", {"Cell_0_0", "Option_5", "Cell_0_1"}},
      {"MS_GamePlay", {"Cell_0_0", "Key_3"}},
      {"NumPuz", {"Cell_2_1", "Cell_1_2"}},
      {"N_Queen", {"Cell_0_1", "Button_Hint"}},
      {"TicTacToe", {"Cell_1_1"}},
  };
  for (const SceneState& game : games) {
    SCOPED_TRACE(game.scene);
    open({game.scene, {}}, {390, 844});
    for (const char* name : game.taps) {
      if (engine.scene()->find(name) != nullptr && object(name).activeInHierarchy()) {
        tapAndWait(name, 0.3);
      }
    }
    const std::string before = withoutPlaces(dump());
    const std::uint64_t loads = engine.sceneLoads();
    for (const Size size : {Size{844, 390}, Size{390, 844}}) {
      engine.setOutput(size.width, size.height);
      EXPECT_EQ(withoutPlaces(dump()), before) << size.width << "x" << size.height;
    }
    EXPECT_EQ(engine.sceneLoads(), loads) << "nothing restarts";
  }
}

TEST_F(ArrangementTest, AbsurdOutputsAreCalmAndTheSceneRecovers) {
  open({"SudokuScene", {}}, {1280, 720});
  for (const Size size : {Size{0, 0}, Size{1, 100000}, Size{100000, 1}, Size{0, 844}}) {
    engine.setOutput(size.width, size.height);
    EXPECT_FALSE(engine.drawList().empty());
  }
  engine.setOutput(390, 844);
  tapAndWait("Cell_0_0", 0.3);
  EXPECT_TRUE(shown("NumberPicker"));
}

}  // namespace
}  // namespace tapgrid::testing
