// The collection's cards: each game's progress read from its stores whatever they hold, a
// picture of its board in its own looks, and one tap target for the whole card.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "collection/collection.h"
#include "collection/game_progress.h"
#include "collection/session.h"
#include "platform/file_settings_store.h"
#include "platform/script_runner.h"
#include "platform/visuals.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

// Checks the collection's cards from the stored data up to the finger. The first tests feed stores
// with good and damaged values and read the progress text, once directly from a game's module and
// once through a whole session opened on a damaged file. The card tests then start the collection
// scene, find each card's objects by names built from the game's id, and check its picture, its
// tap area and its focus ring. Cards are visited in the order of the game list, which the keyboard
// test relies on.
const GameModule& gameOf(const std::string& id) {
  for (const GameModule& game : collectionGames()) {
    if (game.id == id) return game;
  }
  ADD_FAILURE() << "no game " << id;
  // There is no game to return a reference to, so the run ends here once the failure has been
  // noted.
  std::abort();
}

// The id in camel case makes the object's name: "n-queens" gives Button_NQueens.
std::string cardName(const GameModule& game) {
  return "Button_" + camelCaseId(game.id);
}

// The start of the names of a card's parts: "sudoku" gives Entry_Sudoku, and with "_Progress"
// added the label that holds its progress text.
std::string entryPrefix(const GameModule& game) {
  return "Entry_" + camelCaseId(game.id);
}

// Keeps the order of the game list and leaves out games that are unlisted or not built. The
// pointers refer into that list, so it must outlive them.
std::vector<const GameModule*> cardGames() {
  std::vector<const GameModule*> games;
  for (const GameModule& game : collectionGames()) {
    if (game.listed && isBuilt(game)) games.push_back(&game);
  }
  return games;
}

// A key with either a number or a text, so that a case can also store the wrong kind of value
// under a key.
struct StoredValue {
  std::string key;
  SettingValue value;
};

void store(SettingsStore& store, const std::vector<StoredValue>& values) {
  for (const StoredValue& stored : values) {
    // Each kind goes through its own setter, so the store holds it just as a game would have
    // written it. What is not a number must be a text, or std::get throws.
    if (const int* number = std::get_if<int>(&stored.value)) {
      store.setInt(stored.key, *number);
    } else {
      store.setText(stored.key, std::get<std::string>(stored.value));
    }
  }
}

// One row of the table: what both stores hold and the text the card must show for it.
struct ProgressCase {
  std::string what;
  std::string game;
  std::vector<StoredValue> settings;
  std::vector<StoredValue> savedGames;
  std::string expected;
  bool levelReached = false;  // read as a game that keeps no solved levels would be
};

TEST(CardProgressTest, SaysWhatTheStoresHoldCalmlyWhateverTheyHold) {
  // Solved lists count only levels the game has: of "0 4 11 13 2147483647" just 4 lies within
  // Sudoku's 10, giving 1. A stored level out of range is read in each game's own way: N-queens
  // takes 99 as its last level, 17, while the magic square takes 7 as the remainder 2 of its 5
  // levels, shown as level 3.
  const std::vector<ProgressCase> cases{
      {"a fresh store", "sudoku", {}, {}, "0 of 10 solved"},
      {"a fresh store, levels counted from 0", "number-puzzle", {}, {}, "0 of 7 solved"},
      {"three solved", "sudoku", {}, {{"sudoku.solved", "1 4 9"}}, "3 of 10 solved"},
      {"every level, level 0 among them",
       "number-puzzle",
       {},
       {{"number-puzzle.solved", "0 1 2 3 4 5 6"}},
       "7 of 7 solved"},
      {"levels the game does not have",
       "sudoku",
       {},
       {{"sudoku.solved", "0 4 11 13 2147483647"}},
       "1 of 10 solved"},
      {"repeats and junk between levels",
       "n-queens",
       {},
       {{"n-queens.solved", "3 3 x 3,4 -2  17 9999999999"}},
       "2 of 17 solved"},
      {"a number where the list belongs", "sudoku", {}, {{"sudoku.solved", 7}}, "0 of 10 solved"},
      {"another game's list", "tic-tac-toe", {}, {{"sudoku.solved", "1 2"}}, "0 of 5 solved"},
      {"the stored level leaves the count alone",
       "magic-square",
       {{"MS_Level", 4}},
       {{"magic-square.solved", "2"}},
       "1 of 5 solved"},
      {"no level stored", "n-queens", {}, {}, "Level 1 of 17", true},
      {"a level stored", "n-queens", {{"N_Queen_Level", 3}}, {}, "Level 4 of 17", true},
      {"past the last, read as the nearest end",
       "n-queens",
       {{"N_Queen_Level", 99}},
       {},
       "Level 17 of 17",
       true},
      {"read as it is, past the last", "sudoku", {{"SudokuLevel", 12}}, {}, "Level 10 of 10", true},
      {"read as it is, the lowest integer",
       "sudoku",
       {{"SudokuLevel", INT_MIN}},
       {},
       "Level 1 of 10",
       true},
      {"read as it is, the highest integer",
       "sudoku",
       {{"SudokuLevel", INT_MAX}},
       {},
       "Level 10 of 10",
       true},
      {"read as its remainder", "magic-square", {{"MS_Level", 7}}, {}, "Level 3 of 5", true},
      {"a negative remainder, levels counted from 0",
       "number-puzzle",
       {{"Np_Level", -1}},
       {},
       "Level 6 of 7",
       true},
      {"a text where the level belongs",
       "tic-tac-toe",
       {{"TTT_Level", "three"}},
       {},
       "Level 1 of 5",
       true},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.game + ", " + c.what);
    MemorySettingsStore settings;
    MemorySettingsStore savedGames;
    store(settings, c.settings);
    store(savedGames, c.savedGames);
    // Copies taken before the call, to show that working out the text changes neither store, even
    // when a value is out of range or of the wrong kind.
    const SettingMap settingsBefore = settings.entries();
    const SettingMap savedBefore = savedGames.entries();
    // A copy, so that the change on the next line stays within this case and does not reach the
    // shared list of games.
    GameModule game = gameOf(c.game);
    // Switches the text from a count of solved levels to "Level 4 of 17", the form for a game that
    // keeps no such list.
    game.progress.remembersSolved = !c.levelReached;
    EXPECT_EQ(progressText(game, settings, savedGames), c.expected);
    EXPECT_EQ(settings.entries(), settingsBefore) << "reading wrote a setting";
    EXPECT_EQ(savedGames.entries(), savedBefore) << "reading wrote a game in progress";
  }
}

// A folder of its own under the temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  // The random number in the name keeps test runs going on at the same time out of each other's
  // folders.
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("tapgrid-cards-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // With an error code, a file that cannot be removed is passed over instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path is returned. Binary mode writes the bytes unchanged, which matters for the
  // damaged contents.
  std::filesystem::path file(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

// The real store of games in progress, damaged on disk: the collection opens with calm texts.
TEST(CardProgressTest, ADamagedGamesInProgressFileShowsNothingSolved) {
  const std::vector<std::pair<std::string, std::string>> files{
      {"does not parse", "sudoku.solved = \"1 2\nthis is not a settings line \x01\n"},
      {"a number for the list", "sudoku.solved = 3\n"},
      {"a list of junk", "sudoku.solved = \"-1 0 99 abc\"\n"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    // Declared before the session and therefore destroyed after it, so the folder is still there
    // for as long as the store may use its file. The same order keeps the warnings alive for the
    // callback that refers to them.
    const ScratchFolder folder;
    std::vector<std::string> warnings;
    auto savedGames = std::make_unique<FileSettingsStore>(
        folder.file("games-in-progress", text),
        [&](const std::string& line) { warnings.push_back(line); });
    RecordingServices services;
    // The session takes over both stores. Settings are kept in memory, so the damaged file is the
    // only unusual input.
    Session session(std::make_unique<MemorySettingsStore>(), std::move(savedGames), services, 1u);
    // An empty text means that the session opened; anything else is shown by the failed
    // comparison.
    ASSERT_EQ(session.open({}), "");
    const GameObject* progress = session.engine().scene()->find("Entry_Sudoku_Progress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getComponent<TextLabel>()->text(), "0 of 10 solved");
  }
}

class CardsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // Registering returns a list of problems, which must be empty before a scene is started.
    ASSERT_EQ(registerAllScenes(engine), std::vector<std::string>{});
    ASSERT_TRUE(engine.start(kCollectionScene));
  }

  // The object and everything below it, parents first.
  static std::vector<const GameObject*> subtree(const GameObject& root) {
    std::vector<const GameObject*> found{&root};
    // The list is also the queue: children are added at its end while the index moves on, until no
    // object is left. An index is used because adding may move the list's storage and would break
    // iterators.
    for (std::size_t i = 0; i < found.size(); ++i) {
      for (const GameObject* child : found[i]->children()) found.push_back(child);
    }
    return found;
  }

  // The materials come in the order of the walk, so two boards compare equal only if they are
  // built up in the same order too.
  static std::vector<std::string> materialsBelow(const GameObject& root) {
    std::vector<std::string> materials;
    for (const GameObject* object : subtree(root)) {
      if (const auto* slot = object->getComponent<MaterialSlot>()) {
        materials.push_back(slot->material());
      }
    }
    return materials;
  }
};

// Positions are centres and scales are full sizes, so each edge lies half a size away: a width of
// 2 centred at 1 reaches from 0 to 2. The slack absorbs rounding where the edges coincide. Depth
// is not compared.
bool inside(const GameObject& inner, const GameObject& outer) {
  const Vec3 a = inner.worldPosition();
  const Vec3 as = inner.worldScale();
  const Vec3 b = outer.worldPosition();
  const Vec3 bs = outer.worldScale();
  constexpr float kSlack = 1e-4f;
  return a.x - as.x * 0.5f >= b.x - bs.x * 0.5f - kSlack &&
         a.x + as.x * 0.5f <= b.x + bs.x * 0.5f + kSlack &&
         a.y - as.y * 0.5f >= b.y - bs.y * 0.5f - kSlack &&
         a.y + as.y * 0.5f <= b.y + bs.y * 0.5f + kSlack;
}

// Each card draws its game's board in the game's own materials, the same board the game's
// landing shows, inside the card; nothing on it takes a tap of its own.
TEST_F(CardsTest, EachPictureIsItsGamesBoardInItsOwnLooksInsideItsCard) {
  // Taken once, while the collection is open, since one dump holds the pictures of all the cards.
  std::ostringstream dumped;
  std::istringstream script("dump\n");
  ASSERT_EQ(ScriptRunner(engine, dumped).run(script), 0);
  for (const GameModule* game : cardGames()) {
    SCOPED_TRACE(game->id);
    // The end of each pass leaves a landing scene open, so the collection has to be started again
    // before its cards can be found.
    ASSERT_TRUE(engine.start(kCollectionScene));
    const GameObject& card = object(cardName(*game));
    const GameObject& picture = object(entryPrefix(*game) + "_Picture");
    EXPECT_EQ(picture.parent(), &card);
    const std::vector<std::string> materials = materialsBelow(picture);
    ASSERT_GE(materials.size(), 10u) << "a frame and nine cells at least";
    const std::string scope = lookScope(game->id) + "_";
    for (const std::string& material : materials) {
      EXPECT_EQ(material.rfind(scope, 0), 0u) << material << " is not the game's own look";
      EXPECT_NE(dumped.str().find("\"material\": \"" + material + "\""), std::string::npos)
          << material << " is missing from the dump";
    }
    for (const GameObject* part : subtree(card)) {
      EXPECT_TRUE(inside(*part, card)) << part->name() << " sticks out of the card";
      // The card itself must stay tappable; a part that took taps would catch those meant for the
      // card.
      if (part != &card) {
        EXPECT_FALSE(part->tappable()) << part->name();
      }
    }
    for (const GameObject* cell : subtree(picture)) {
      EXPECT_TRUE(inside(*cell, picture)) << cell->name() << " sticks out of the frame";
    }
    expectEveryLookKnown();

    // Loads another scene, after which the card and picture must not be used. The materials are
    // copied strings and remain valid for the comparison.
    ASSERT_TRUE(engine.start(game->landingScene));
    EXPECT_EQ(materialsBelow(object("Emblem")), materials) << "the landing draws another board";
  }
}

// A finger anywhere on a card opens its game: on the picture, one of its cells, the title,
// the progress, the tagline or near a corner.
TEST_F(CardsTest, ATapAnywhereOnACardOpensItsGame) {
  for (const GameModule* game : cardGames()) {
    const std::string prefix = entryPrefix(*game);
    // Each part's centre is tapped in turn. The last entry is the card itself, tapped at its
    // middle.
    const std::vector<std::string> parts{prefix + "_Picture", prefix + "_Picture_0",
                                         prefix + "_Progress", prefix + "_Tagline",
                                         cardName(*game)};
    for (const std::string& part : parts) {
      SCOPED_TRACE(part);
      ASSERT_TRUE(engine.start(kCollectionScene));
      const Vec3 at = object(part).worldPosition();
      // The test is made at the part's position but must find the card, as the parts let the tap
      // through.
      EXPECT_EQ(engine.scene()->hitTest(at.x, at.y), &object(cardName(*game)));
      ASSERT_TRUE(engine.tapAt(at.x, at.y));
      engine.advance(1.0);
      EXPECT_EQ(engine.sceneName(), game->landingScene);
    }
    SCOPED_TRACE(game->id + ", near the bottom left corner");
    ASSERT_TRUE(engine.start(kCollectionScene));
    const GameObject& card = object(cardName(*game));
    const Vec3 centre = card.worldPosition();
    const Vec3 size = card.worldScale();
    // The edges lie at half the size from the centre, so this point is 5% of the width and 3% of
    // the height inside the corner.
    ASSERT_TRUE(engine.tapAt(centre.x - size.x * 0.45f, centre.y - size.y * 0.47f));
    engine.advance(1.0);
    EXPECT_EQ(engine.sceneName(), game->landingScene);
  }
}

// Arrows step the focus over the cards in their order; its ring goes round the whole card,
// in view at the screen's edges too.
TEST_F(CardsTest, TheFocusRingGoesRoundTheWholeCard) {
  for (const GameModule* game : cardGames()) {
    SCOPED_TRACE(game->id);
    // The scene is not restarted between passes: the first press focuses the first card and each
    // further one moves to the next, so the loop follows the order of the cards.
    ASSERT_TRUE(engine.keyPress("ArrowDown"));
    const GameObject& card = object(cardName(*game));
    EXPECT_TRUE(card.focused());
    const GameObject& ring = object("FocusRing");
    // The ring hangs below the card that has the focus, so its parent tells which card it
    // surrounds.
    EXPECT_EQ(ring.parent(), &card);
    const GameObject& top = object("FocusRing_Top");
    const GameObject& left = object("FocusRing_Left");
    // The top bar is wider than the card and centred above its upper edge, and the left bar is
    // centred outside its left edge, so the ring encloses the card instead of covering its rim.
    EXPECT_GT(top.worldScale().x, card.worldScale().x);
    EXPECT_GT(top.worldPosition().y, card.worldPosition().y + card.worldScale().y * 0.5f);
    EXPECT_LT(left.worldPosition().x, card.worldPosition().x - card.worldScale().x * 0.5f);
    const GameObject& right = object("FocusRing_Right");
    for (const GameObject* bar : {&top, &left, &right}) {
      // Both ends of each bar are tested, since a bar whose middle is in view could still run off
      // the screen at a card near the edge.
      EXPECT_TRUE(Scene::insideView(bar->worldPosition().x - bar->worldScale().x * 0.5f,
                                    bar->worldPosition().y) &&
                  Scene::insideView(bar->worldPosition().x + bar->worldScale().x * 0.5f,
                                    bar->worldPosition().y))
          << bar->name() << " leaves the view";
    }
  }
  // The loop leaves the focus on the last card, so Enter has to open the last game.
  ASSERT_TRUE(engine.keyPress("Enter"));
  engine.advance(1.0);
  EXPECT_EQ(engine.sceneName(), cardGames().back()->landingScene);
}

}  // namespace
}  // namespace tapgrid
