// The menu on the real engine: one panel at a time, what each choice stores, the keys,
// exit, and the title.
#include "tic_tac_toe/ttt_select_level_manager.h"

#include <gtest/gtest.h>

#include <array>

#include "framework/screens.h"
#include "tic_tac_toe/ttt_menu_buttons.h"
#include "ttt_fixture.h"

namespace tapgrid::tic_tac_toe {
namespace {

using testing::kPressTime;

// Each test opens the menu on the fixture's engine, sends taps, keys or direct calls, and advances
// the clock past the press before it reads the panels and the settings. Settings outlive a
// reopened menu within one test, so a value found there may come from an earlier choice.
class TTT_MenuTest : public testing::TicTacToeTest {
 protected:
  void openMenu() { ASSERT_TRUE(engine.start(kMenuScene)); }
  // Which of the three panels are shown: options, opponent, level.
  std::array<bool, 3> panels() const {
    // All three flags are compared together, so a panel left open beside the right one fails just
    // as a missing one does.
    return {shown("Panel_Options"), shown("Panel_Opponent"), shown("Panel_Level")};
  }
  // The match scene also calls its controller object "Manager", so this fits only while a menu
  // scene is running; the object is looked up on every call because a scene change replaces it.
  TTT_SelectLevelManager& menu() const {
    return *object("Manager").getComponent<TTT_SelectLevelManager>();
  }
};

TEST_F(TTT_MenuTest, TheMenuOpensOnItsOptionsUnderTheTitle) {
  openMenu();
  EXPECT_EQ(label("Label_Title"), "<color=black>TELL</color><color=red>VORO</color>");
  EXPECT_EQ(panels(), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(object("Button_Play").parent(), &object("Panel_Options"));
  EXPECT_EQ(object("Button_Friend").parent(), &object("Panel_Opponent"));
  // A size button carries the level index and not the size: 3 is level 0 and 7 is level 4.
  for (int size = 3; size <= 7; ++size) {
    const std::string name = "Button_Size_" + std::to_string(size);
    EXPECT_EQ(object(name).parent(), &object("Panel_Level"));
    EXPECT_EQ(object(name).getComponent<TTT_SelectLevel>()->myLevel, size - 3);
  }
  // Hidden entries cannot be hit through the shown ones.
  const Vec3 computer = object("Button_Computer").worldPosition();
  // The spot of the hidden Computer button may well lie over a shown one, so the test asks only
  // that the hidden button itself is not what gets hit.
  EXPECT_NE(engine.scene()->hitTest(computer.x, computer.y), &object("Button_Computer"));
}

TEST_F(TTT_MenuTest, EachChoiceIsStoredAtOnceAndLeadsToTheNextPanel) {
  struct Case {
    const char* opponent;
    int stored;
    const char* level;
    int storedLevel;
    int boardSize;
  };
  // The last case stores level 0, which is also the default used when reading the key; the 99
  // written before the level tap keeps the two apart.
  const Case cases[] = {{"Button_Computer", 1, "Button_Size_5", 2, 5},
                        {"Button_Friend", -1, "Button_Size_7", 4, 7},
                        {"Button_Friend", -1, "Button_Size_3", 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opponent) + " " + c.level);
    openMenu();
    tap("Button_Play");
    // Play and the size buttons act 0.3 s after the tap, the opponent buttons after 0.2 s.
    // Stopping a millisecond early shows that the old panel stays up until then.
    engine.advance(0.299);
    EXPECT_EQ(panels(), (std::array<bool, 3>{true, false, false}));
    engine.advance(0.001);
    EXPECT_EQ(panels(), (std::array<bool, 3>{false, true, false}));

    tap(c.opponent);
    engine.advance(0.2);
    // Read while the level panel is still open: the opponent is saved by its own button and does
    // not wait for the level.
    EXPECT_EQ(settings.getInt("isOpponentComputer", 0), c.stored) << "before the level";
    EXPECT_EQ(panels(), (std::array<bool, 3>{false, false, true}));

    // Plants a value that no button stores, so the level read afterwards must have been written by
    // this tap and not left by an earlier case.
    settings.setInt("TTT_Level", 99);
    tap(c.level);
    engine.advance(0.299);
    EXPECT_EQ(engine.sceneName(), kMenuScene);
    engine.advance(0.001);
    EXPECT_EQ(settings.getInt("TTT_Level", 0), c.storedLevel);
    ASSERT_EQ(engine.sceneName(), kMatchScene);
    EXPECT_EQ(manager().getBoardSize(), c.boardSize);
    EXPECT_EQ(manager().getComputerPlayerNum(), c.stored);
    play(0, 0);
    // One move proves that the stored choice reached the match: against the computer there is
    // already an O, against a friend there is none.
    EXPECT_EQ(marksOf(1), c.stored == 1 ? 1 : 0) << "the computer plays O, a friend waits";
  }
}

TEST_F(TTT_MenuTest, OnlineAndValuesOutsideTheChoicesDoNothing) {
  openMenu();
  // Moves on to the opponent panel first, so that a wrongly accepted choice would show as a change
  // of panel.
  tapAndWait("Button_Play", 0.3);
  menu().selectOpponent(TTT_OpponentType::online);
  // The casts make values that no enumerator names; they must fall through without storing a
  // choice, changing the panel or quitting.
  menu().selectOpponent(static_cast<TTT_OpponentType>(7));
  menu().selectOptions(static_cast<TTT_PlayOptions>(5));
  engine.advance(1.0);
  // An empty map also shows that Play itself stores nothing.
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_EQ(panels(), (std::array<bool, 3>{false, true, false}));
  EXPECT_FALSE(services.quitRequested);
}

TEST_F(TTT_MenuTest, ExitQuitsAfterItsPressAndWritesNothing) {
  openMenu();
  tap("Button_Exit");
  // The quit request comes when the press ends, 0.3 s after the tap, and not with the tap itself.
  engine.advance(0.299);
  EXPECT_FALSE(services.quitRequested);
  engine.advance(0.001);
  EXPECT_TRUE(services.quitRequested);
  EXPECT_TRUE(settings.entries().empty());
}

TEST_F(TTT_MenuTest, KeysChooseOnTheShownPanelOnly) {
  openMenu();
  // A key is refused when its button's panel is hidden, otherwise a digit could start a match from
  // the first panel.
  EXPECT_FALSE(engine.keyPress("3")) << "the level panel is hidden";
  EXPECT_TRUE(engine.keyPress("Enter"));
  engine.advance(0.3);
  EXPECT_TRUE(engine.keyPress("Escape")) << "back to the options panel";
  ASSERT_TRUE(engine.scene()->find("Panel_Options")->activeInHierarchy());
  EXPECT_TRUE(engine.keyPress("Enter"));
  engine.advance(0.3);
  // The same digits mean different things on each panel: 2 is the friend on the opponent panel,
  // while on the level panel a digit is the board size, so 6 opens 6 x 6.
  EXPECT_TRUE(engine.keyPress("2"));
  engine.advance(0.2);
  EXPECT_EQ(settings.getInt("isOpponentComputer", 0), -1);
  EXPECT_TRUE(engine.keyPress("6"));
  engine.advance(0.3);
  EXPECT_EQ(engine.sceneName(), kMatchScene);
  EXPECT_EQ(manager().getBoardSize(), 6);

  // A second pass from the first panel, this time stepping back one panel for each Escape. The
  // panels are read with no time advanced, so a step back is immediate, unlike a choice.
  openMenu();
  EXPECT_TRUE(engine.keyPress("Enter"));
  engine.advance(0.3);
  EXPECT_TRUE(engine.keyPress("2"));
  engine.advance(0.2);
  EXPECT_TRUE(engine.keyPress("Escape")) << "from the level panel back to the opponent panel";
  EXPECT_TRUE(engine.scene()->find("Panel_Opponent")->activeInHierarchy());
  EXPECT_FALSE(engine.scene()->find("Panel_Level")->activeInHierarchy());
  EXPECT_TRUE(engine.keyPress("Escape"));
  EXPECT_TRUE(engine.scene()->find("Panel_Options")->activeInHierarchy());
  // From the first panel Escape leaves for the collection, and quits nothing.
  EXPECT_TRUE(engine.keyPress("Escape"));
  engine.advance(0.3);
  EXPECT_EQ(engine.sceneName(), kCollectionSceneName);
  EXPECT_FALSE(services.quitRequested);
}

TEST_F(TTT_MenuTest, AMenuMissingAPanelSaysSoOnceAndIgnoresRequests) {
  // The scene creates the options panel alone and leaves the other two pointers unset, which is
  // what the log line has to name.
  engine.registerScene("BrokenMenu", [](Scene& scene) {
    GameObject& manager = scene.createObject("Manager");
    manager.setTag("Manager");
    manager.addComponent<TTT_SelectLevelManager>().selectOptionsParent =
        &scene.createObject("Panel_Options");
  });
  ASSERT_TRUE(engine.start("BrokenMenu"));
  // Two panels are missing but one line is logged, naming both, and it is there as soon as the
  // scene has started.
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "TTT_SelectLevelManager is not wired: its builder left out selectLevelParent, "
            "selectOpponentParent; its buttons do nothing");
  EXPECT_FALSE(menu().wired());
  // Each call would leave a trace in a complete menu: a quit request, a stored opponent, a stored
  // level. The checks after the wait look for all of them.
  menu().selectOptions(TTT_PlayOptions::exit);
  menu().selectOpponent(TTT_OpponentType::friend_);
  menu().selectLevel(2);
  engine.advance(1.0);
  EXPECT_EQ(engine.sceneName(), "BrokenMenu");
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_FALSE(services.quitRequested);
  // The real menu then opens on the same engine, showing that the state belongs to the manager of
  // one scene and does not carry over.
  openMenu();
  EXPECT_TRUE(menu().wired());
}

}  // namespace
}  // namespace tapgrid::tic_tac_toe
