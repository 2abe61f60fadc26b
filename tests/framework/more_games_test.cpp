// The more-games screen: store pages opened through the engine and nothing else, and the
// way back to the landing screen it was opened from.
#include "framework/more_games.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/game_module.h"
#include "framework/scene_kit.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Where Back leads when the stored source cannot be used. It has to be registered as a scene as
// well, or Back would have no target.
constexpr const char* kFallback = "Collection";
// The landing screens that lead to the more-games screen.
const std::vector<std::string> kSources{"NumPuz_Landing", "Scene1"};

// Scenes that serve only as destinations need no objects, because the tests compare scene names.
void emptyScene(Scene&) {}

class MoreGamesTest : public testing::EngineFixture {
 protected:
  // The screen with the given pages; the landing screens and the fallback exist as scenes.
  void open(std::vector<StorePage> pages,
            std::vector<std::string> builtScenes = {"NumPuz_Landing", kFallback}) {
    std::vector<std::string> problems;
    registerCommonLooks(engine.looks());
    ScopedLooks looks(engine.looks(), "more_games", problems);
    registerAccentLooks(looks, {0x2f, 0x5d, 0x8a});
    for (const std::string& name : builtScenes) engine.registerScene(name, emptyScene);
    const MoreGamesScreen screen{std::move(pages), kSources, kFallback};
    // The builder captures the screen by value, so it keeps its own pages and sources after this
    // function's locals are gone.
    startScene([screen](Scene& scene) { buildMoreGamesScreen(scene, screen); }, kMoreGamesScene);
  }
  // The default of 0.2 seconds covers the whole wait between a tap and its action; tests that
  // check the wait itself advance the engine in two parts.
  void tapAndWait(const std::string& name, double seconds = 0.2) {
    ASSERT_TRUE(tapOn(object(name)));
    engine.advance(seconds);
  }
  std::string material(const std::string& name) const {
    return object(name).getComponent<MaterialSlot>()->material();
  }
};

TEST_F(MoreGamesTest, EachEntryOpensItsOwnStorePageAndTheScreenStays) {
  open(vellmoorStorePages());
  std::set<std::string> addresses;
  for (const char* name : {"Button_Orvik", "Button_Tellvoro", "Button_Numerane"}) {
    SCOPED_TRACE(name);
    const std::size_t before = services.openedUrls.size();
    ASSERT_TRUE(tapOn(object(name)));
    // The wait is split around its end: after 0.199 s nothing may have opened, and the further
    // 0.001 s reaches 0.2 s and opens exactly one page.
    engine.advance(0.199);
    EXPECT_EQ(services.openedUrls.size(), before);
    engine.advance(0.001);
    ASSERT_EQ(services.openedUrls.size(), before + 1);
    const std::string& address = services.openedUrls.back();
    // A search that may only start at position 0 works as a prefix test.
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
    EXPECT_NE(address.find("/store/apps/details?id="), std::string::npos) << address;
    addresses.insert(address);
    EXPECT_EQ(engine.sceneName(), kMoreGamesScene);
    EXPECT_EQ(material(name), "more_games_button");
  }
  // The set drops duplicates, so a size of 3 proves that no two buttons share an address.
  EXPECT_EQ(addresses.size(), 3u);
}

TEST_F(MoreGamesTest, EntriesWithoutAnHttpsPageLookQuietAndOpenNothing) {
  open({
      {VellmoorGames::orvik, "Orvik", ""},
      {VellmoorGames::tellvoro, "Tellvoro", "http://store.example/store/apps/details?id=t"},
      {VellmoorGames::numerane, "Numerane", "https://store.example/store/apps/details?id=n"},
  });
  tapAndWait("Button_Orvik");
  tapAndWait("Button_Tellvoro");
  EXPECT_TRUE(services.openedUrls.empty());
  EXPECT_EQ(material("Button_Orvik"), "more_games_button_quiet");
  EXPECT_EQ(material("Button_Tellvoro"), "more_games_button_quiet");
  // The one entry with an https page shows that the two quiet entries failed because of their
  // addresses and not because taps go nowhere.
  tapAndWait("Button_Numerane");
  EXPECT_EQ(services.openedUrls,
            std::vector<std::string>{"https://store.example/store/apps/details?id=n"});
}

TEST_F(MoreGamesTest, AProductTheTableDoesNotHoldHasNoAddress) {
  const MoreGameDownload entry(VellmoorGames::orvik, vellmoorStorePages());
  EXPECT_FALSE(entry.getGameDownloadUrl(VellmoorGames::tellvoro).empty());
  // The casts give values on either side of the products the table holds; a lookup must answer
  // with empty text and not index by the value.
  EXPECT_EQ(entry.getGameDownloadUrl(static_cast<VellmoorGames>(3)), "");
  EXPECT_EQ(entry.getGameDownloadUrl(static_cast<VellmoorGames>(-1)), "");
  // A named product can be missing as well: this table has a row for one product only.
  const MoreGameDownload alone(VellmoorGames::orvik, {{VellmoorGames::orvik, "Orvik", "x"}});
  EXPECT_EQ(alone.getGameDownloadUrl(VellmoorGames::numerane), "");
}

TEST_F(MoreGamesTest, OnlyHttpsAddressesWithAHostAreStorePages) {
  struct Case {
    const char* address;
    bool opens;
  };
  // Each refused row breaks one rule: the scheme must be exactly lower-case https, a host must
  // follow the slashes (the third row has a path but no host), and a space or line break is
  // refused anywhere, even in front.
  const Case cases[] = {
      {"https://store.example/store/apps/details?id=a.b", true},
      {"https://", false},
      {"https:///store/apps", false},
      {"http://store.example/store/apps/details?id=a", false},
      {"HTTPS://store.example/", false},
      {"https://store.example/ id=a", false},
      {"https://store.example/\nid=a", false},
      {" https://store.example/", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isStoreAddress(c.address), c.opens) << c.address;
}

TEST_F(MoreGamesTest, BackReturnsToTheStoredLandingScreenOnlyWhenItLeadsHereAndIsBuilt) {
  struct Case {
    const char* what;
    const char* stored;  // null: nothing stored
    const char* expected;
  };
  const Case cases[] = {
      {"stored landing screen", "NumPuz_Landing", "NumPuz_Landing"},
      {"nothing stored", nullptr, kFallback},
      {"empty text", "", kFallback},
      {"a landing screen not built", "Scene1", kFallback},
      {"a built scene that does not lead here", "SudokuScene", kFallback},
      {"the screen itself", kMoreGamesScene, kFallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets its own store, services and engine, so a source saved by one row cannot leak
    // into the next.
    MemorySettingsStore store;
    RecordingServices recorded;
    RandomSource seeded{1u};
    Engine fresh(store, recorded, seeded);
    // Scene1 is left out on purpose: it is listed in kSources but not built. SudokuScene is the
    // reverse, built but not listed. Back must refuse both.
    for (const char* name : {"NumPuz_Landing", "SudokuScene", kFallback}) {
      fresh.registerScene(name, emptyScene);
    }
    std::vector<std::string> problems;
    registerCommonLooks(fresh.looks());
    registerMoreGamesScene(fresh, kSources, kFallback, problems);
    EXPECT_TRUE(problems.empty());
    // Saved after the registration, so the first row passes only if the source is read from the
    // store later than that.
    if (c.stored != nullptr) MoreGamesStatic::saveMoreGamesSource(store, c.stored);
    ASSERT_TRUE(fresh.start(kMoreGamesScene));
    // Tapping at the button's position sends the tap through the engine's hit test, as a player's
    // tap would go.
    const Vec3 back = fresh.scene()->find("Button_Back")->worldPosition();
    ASSERT_TRUE(fresh.tapAt(back.x, back.y));
    fresh.advance(0.199);
    EXPECT_EQ(fresh.sceneName(), kMoreGamesScene);
    fresh.advance(0.001);
    EXPECT_EQ(fresh.sceneName(), c.expected);
    // The stored source stays until another landing screen replaces it.
    EXPECT_EQ(MoreGamesStatic::getMoreGamesSource(store), c.stored != nullptr ? c.stored : "");
  }
}

TEST_F(MoreGamesTest, TheScreenIsRegisteredOnce) {
  std::vector<std::string> problems;
  registerMoreGamesScene(engine, kSources, kFallback, problems);
  EXPECT_TRUE(problems.empty());
  // The second registration is reported through the problems list, which the first one left empty.
  registerMoreGamesScene(engine, kSources, kFallback, problems);
  EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace tapgrid
