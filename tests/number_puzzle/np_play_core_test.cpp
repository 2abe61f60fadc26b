// Undo and redo of slides, the game in progress saved after every move, Continue on the
// landing screen, and the controller's wiring checked once.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/saved_games.h"
#include "np_fixture.h"
#include "number_puzzle/np_manager.h"
#include "number_puzzle/np_progress.h"

namespace tapgrid::number_puzzle {
namespace {

using testing::kButtonTime;
using testing::kTileTime;
using Shown = std::vector<std::vector<std::string>>;

// These helpers look at the game from outside, through the stored text, the objects in the scene
// and taps, so a test notices when the store and the screen disagree.
class NumberPuzzlePlayCoreTest : public testing::NumberPuzzleTest {
 protected:
  std::string savedText() const { return savedGames.getText(kGameId, ""); }
  bool hasSavedGame() const { return !savedText().empty(); }
  void openLanding() {
    ASSERT_TRUE(engine.start(kLandingScene));
    engine.advance(0.5);
  }
  bool continueShown() const { return engine.scene()->find("Button_Continue") != nullptr; }
  // Slides the tile beside the hole `times` times, never straight back.
  void slideSome(int times) {
    // slidable() is asked again for each tap, since each slide moves the hole and with it the set
    // of tiles that can move.
    for (int k = 0; k < times; ++k) tapTile(slidable());
  }
  // Solves the 3 x 3 board from where it stands, tap by tap.
  void solve() {
    // The range is evaluated once, so the whole list of taps is planned from the board as it stood
    // before the first of them. A tap that failed to slide would throw off the rest, which the
    // check below catches.
    for (const MyPosTuple& tile : solutionTaps(values())) tapTile(tile);
    ASSERT_TRUE(verifySolution(values()));
  }
};

// The boards of a saved game decoded at `level`, or none when one does not fit.
std::optional<std::vector<TileGrid>> boardsOf(const SavedGame& game, std::int32_t level) {
  const BoardCodec<TileGrid> codec = tileCodec();
  std::vector<TileGrid> boards;
  for (const std::string& text : game.boards) {
    std::optional<TileGrid> board = codec.decode(text, level);
    // One bad board rejects the whole game: a list with a gap would no longer line up with the
    // saved position.
    if (!board) return std::nullopt;
    boards.push_back(std::move(*board));
  }
  return boards;
}

TEST(NumberPuzzleSavedForm, TheTileOrderOfEachBoardAndOnlySlidesBetweenThem) {
  constexpr std::int32_t _ = -1;
  // Each board is one slide from the board before. The hole goes up, left, down and right, so it
  // ends in the corner where it began, but 5, 6 and 8 have changed places.
  const std::vector<TileGrid> slides{{{1, 2, 3}, {4, 5, 6}, {7, 8, _}},
                                     {{1, 2, 3}, {4, 5, _}, {7, 8, 6}},
                                     {{1, 2, 3}, {4, _, 5}, {7, 8, 6}},
                                     {{1, 2, 3}, {4, 8, 5}, {7, _, 6}},
                                     {{1, 2, 3}, {4, 8, 5}, {7, 6, _}}};
  const BoardCodec<TileGrid> codec = tileCodec();
  EXPECT_EQ(codec.encode(slides[2]), "1 2 3/4 0 5/7 8 6");
  EXPECT_EQ(codec.decode("1 2 3/4 0 5/7 8 6", 0), slides[2]);
  EXPECT_FALSE(codec.decode("1 2 3/4 0 5/7 8 6", 1).has_value()) << "another size";
  // Tiles 7 and 8 are exchanged here against the accepted text. The board has the right numbers
  // but the wrong parity, so no run of slides leads to it.
  EXPECT_FALSE(codec.decode("1 2 3/4 0 5/8 7 6", 0).has_value()) << "never reached";
  EXPECT_TRUE(codec.fitsTogether(slides, 0));
  struct Case {
    const char* what;
    std::vector<TileGrid> boards;
  };
  // The first two pairs use boards that are fine alone, so it is the step between them that fails:
  // two slides in one, then none. In the third the hole stays put while 7 and 8 change places,
  // which no slide can do.
  const Case apart[] = {
      {"a slide left out", {slides[0], slides[2]}},
      {"the same board twice", {slides[1], slides[1]}},
      {"two tiles swapped", {slides[0], {{1, 2, 3}, {4, 5, 6}, {8, 7, _}}}},
  };
  for (const Case& c : apart) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(codec.fitsTogether(c.boards, 0));
  }
}

TEST(NumberPuzzleSavedForm, ALongWalkOnTheLargestBoardReadsBackAsItself) {
  RandomSource random(5u);
  History<TileGrid> history(fillValue(9, random));
  while (history.boards().size() < kMaxHistoryBoards) {
    const MyPosTuple tile(random.range(0, 9), random.range(0, 9));
    if (std::optional<TileGrid> next = slideTile(history.current(), tile)) history.record(*next);
  }
  // One undo puts the position before the last board, so a reader that assumed the game stands at
  // the end of its history would fail.
  history.undo();
  SavedGame game{6, 1234, {}, history.position()};
  for (const TileGrid& board : history.boards()) game.boards.push_back(encodeTiles(board));
  const std::string text = encodeSavedGame(game);
  EXPECT_LT(text.size(), kMaxSavedGameBytes / 4) << "the longest game is far from the cap";
  // Reading back takes two stages: decodeSavedGame splits the text into its fields with the boards
  // still as text, then boardsOf turns those into grids at level 6, the 9 x 9 size.
  const std::optional<SavedGame> parsed = decodeSavedGame(text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->position, history.position());
  const std::optional<std::vector<TileGrid>> back = boardsOf(*parsed, 6);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, history.boards());
  EXPECT_TRUE(tileCodec().fitsTogether(*back, 6));
}

TEST_F(NumberPuzzlePlayCoreTest, ThreeUndosAndThreeRedosWalkTheBoardsAndCountAMoveEach) {
  startPlay(1);  // 4 x 4
  std::vector<Shown> boards{shownNumbers()};
  for (int slide = 1; slide <= 3; ++slide) {
    tapTile(slidable());
    boards.push_back(shownNumbers());
    EXPECT_NE(boards.back(), boards[boards.size() - 2]);
  }
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 3");
  for (int undo = 1; undo <= 3; ++undo) {
    SCOPED_TRACE("undo " + std::to_string(undo));
    tapButton("Button_Undo");
    // boards[0] is the deal, so undo 1 must show boards[2] and undo 3 boards[0]. The count goes up
    // meanwhile to 4, 5 and 6, since a step back is a move too.
    EXPECT_EQ(shownNumbers(), boards[static_cast<std::size_t>(3 - undo)]);
    EXPECT_EQ(shownNumbers(), asText(values())) << "the cells show the board";
    EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(3 + undo));
  }
  for (int redo = 1; redo <= 3; ++redo) {
    SCOPED_TRACE("redo " + std::to_string(redo));
    tapButton("Button_Redo");
    EXPECT_EQ(shownNumbers(), boards[static_cast<std::size_t>(redo)]);
    EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(6 + redo));
  }
  EXPECT_FALSE(shown("MessageView"));
}

TEST_F(NumberPuzzlePlayCoreTest, UndoAndRedoWithNothingToDoAreRefusedAndCountNothing) {
  startPlay();
  const TileGrid deal = values();
  tapButton("Button_Undo");
  tapButton("Button_Redo");
  EXPECT_EQ(values(), deal);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  EXPECT_FALSE(hasSavedGame()) << "a refused step saves nothing";

  tapTile(slidable());
  tapButton("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 1");
  tapButton("Button_Undo");
  tapButton("Button_Undo");
  EXPECT_EQ(values(), deal);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 2");

  // A new slide after an undo: the undone one cannot come back.
  const MyPosTuple gap = hole();
  // The hole is back in the bottom-right corner, so there is a column to its left. x is the row
  // and y the column, which makes this the tile at (2, 1).
  const MyPosTuple left(gap.x(), gap.y() - 1);
  tapTile(left);
  const TileGrid afterNewSlide = values();
  // If recording a slide did not cut off the undone board, this redo would bring it back and the
  // count would reach 4 instead of 3.
  tapButton("Button_Redo");
  EXPECT_EQ(values(), afterNewSlide);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 3");
}

TEST_F(NumberPuzzlePlayCoreTest, KeysUndoAndRedo) {
  startPlay();
  const TileGrid deal = values();
  tapTile(slidable());
  const TileGrid slid = values();
  struct Case {
    const char* key;
    const TileGrid* board;
  };
  // The order matters, as each key starts from the board the last one left: back, forward, back,
  // forward. The counts run from 2 to 5.
  const Case cases[] = {
      {"u", &deal}, {"Ctrl+y", &slid}, {"Ctrl+z", &deal}, {"Ctrl+Shift+z", &slid}};
  int moves = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(engine.keyPress(c.key));
    engine.advance(kButtonTime);
    EXPECT_EQ(values(), *c.board);
    EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(++moves));
  }
}

TEST_F(NumberPuzzlePlayCoreTest, PicturesStayThroughUndoAndAStepIntoOrderShowsSuccess) {
  startPlay();
  solve();
  ASSERT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(hasSavedGame()) << "a solved board is no game to continue";

  tapButton("Button_Undo");
  EXPECT_FALSE(verifySolution(values()));
  EXPECT_TRUE(shown("SuccessImage")) << "the picture stays until Reset or Verify, as after a slide";
  // The saved game returns although the success picture is still up: the save follows the order of
  // the tiles, the picture does not.
  EXPECT_TRUE(hasSavedGame()) << "out of order again, so a game in progress";

  tapButton("Button_Redo");
  EXPECT_TRUE(shown("SuccessImage"));
  EXPECT_FALSE(hasSavedGame()) << "the redone slide is judged as a played one";

  // On the solved board this slides 6 down into the corner, so Verify fails. The undo puts 6 back
  // and so solves the board, and the failure picture must give way to success.
  tapTile(MyPosTuple(1, 2));
  tapButton("Button_Verify");
  ASSERT_TRUE(shown("FailureImage"));
  tapButton("Button_Undo");
  EXPECT_TRUE(verifySolution(values()));
  EXPECT_TRUE(shown("SuccessImage")) << "an undo that brings the tiles into order solves";
  EXPECT_FALSE(shown("FailureImage"));
  EXPECT_FALSE(hasSavedGame());

  // Now there are two slides after the solved board, 6 down and then 3 down, and the single undo
  // takes back just the second. The board is still out of order, so the picture must not change.
  tapTile(MyPosTuple(1, 2));
  tapButton("Button_Verify");
  tapTile(MyPosTuple(0, 2));
  tapButton("Button_Undo");
  EXPECT_TRUE(shown("FailureImage")) << "an undo that does not solve leaves the picture";
}

TEST_F(NumberPuzzlePlayCoreTest, EveryMoveIsSavedApartFromTheSettings) {
  startPlay(1);
  EXPECT_FALSE(hasSavedGame()) << "a fresh deal is no game in progress";
  const TileGrid deal = values();
  slideSome(2);  // the hole goes up twice
  tapButton("Button_Undo");
  // The count is 3: two slides and one undo. The position is 1, the board after the first slide,
  // and the undone board stays in the list behind it so that a later Continue can still redo.
  const std::optional<SavedGame> saved = decodeSavedGame(savedText());
  ASSERT_TRUE(saved.has_value()) << savedText();
  EXPECT_EQ(saved->level, 1);
  EXPECT_EQ(saved->moves, 3);
  EXPECT_EQ(saved->position, 1u);
  const TileGrid up = *slideTile(deal, MyPosTuple(2, 3));
  EXPECT_EQ(boardsOf(*saved, 1), (std::vector<TileGrid>{deal, up, *slideTile(up, {1, 3})}));
  EXPECT_EQ(settings.entries().size(), 1u) << "only the level is a setting";
  tapButton("Button_Verify");
  EXPECT_TRUE(hasSavedGame()) << "a failed verify is not the end of the game";
}

TEST_F(NumberPuzzlePlayCoreTest, ResetDealsAFreshGameButTheCountRunsOn) {
  startPlay();
  slideSome(4);
  tapButton("Button_Reset");
  EXPECT_FALSE(hasSavedGame()) << "a new deal is no game in progress";
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 4");
  const TileGrid deal = values();
  tapButton("Button_Undo");
  EXPECT_EQ(values(), deal) << "nothing before the deal to go back to";
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 4");

  tapTile(slidable());
  // The count of 5 is larger than the two boards can account for, so it has to be stored on its
  // own; it cannot be worked out from the history, which starts again with the new deal.
  const std::optional<SavedGame> saved = decodeSavedGame(savedText());
  ASSERT_TRUE(saved.has_value()) << savedText();
  EXPECT_EQ(saved->moves, 5);
  EXPECT_EQ(saved->position, 1u);
  EXPECT_EQ(boardsOf(*saved, 0), (std::vector<TileGrid>{deal, values()}));
  tapButton("Button_Home");
  tapButton("Button_Continue");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 5");
  tapButton("Button_Undo");
  EXPECT_EQ(values(), deal);
}

TEST_F(NumberPuzzlePlayCoreTest, ContinueRestoresTheBoardMovesAndHistory) {
  startPlay(2);  // 5 x 5
  slideSome(3);
  tapButton("Button_Undo");
  tapButton("Button_Verify");
  const TileGrid board = values();
  const Shown shownBoard = shownNumbers();
  const std::vector<TileGrid> history = manager().history()->boards();
  tapButton("Button_Home");
  ASSERT_TRUE(continueShown());
  EXPECT_EQ(object("Button_Continue").getComponent<TextLabel>()->text(), "Continue");
  EXPECT_GT(object("Button_Continue").worldPosition().y, object("Button_Play").worldPosition().y);

  tapButton("Button_Continue");
  ASSERT_EQ(engine.sceneName(), kPlayScene);
  EXPECT_EQ(values(), board);
  EXPECT_EQ(shownNumbers(), shownBoard);
  EXPECT_EQ(manager().history()->boards(), history);
  EXPECT_EQ(manager().history()->position(), 2u);
  EXPECT_EQ(label("Label_Level"), "Level : 2");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 4");
  EXPECT_FALSE(shown("MessageView")) << "messages start closed";

  tapButton("Button_Redo");
  EXPECT_EQ(values(), history[3]);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 5");
}

TEST_F(NumberPuzzlePlayCoreTest, PlayDealsAfreshAndForgetsTheGameInProgress) {
  startPlay();
  slideSome(2);
  const TileGrid played = values();
  tapButton("Button_Home");
  ASSERT_TRUE(continueShown());
  tapButton("Button_Play");
  ASSERT_EQ(engine.sceneName(), kPlayScene);
  // The two boards cannot match by chance: two slides that are not straight back take the hole out
  // of the corner, and a deal has it there.
  EXPECT_NE(values(), played);
  EXPECT_EQ(values()[2][2], -1) << "a deal, with the hole bottom-right";
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
  EXPECT_FALSE(hasSavedGame());
  tapButton("Button_Undo");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 0") << "no history came with it";
  tapButton("Button_Home");
  EXPECT_FALSE(continueShown());
}

TEST_F(NumberPuzzlePlayCoreTest, ASolvedBoardResetAndTheLevelButtonsDropTheGame) {
  struct Case {
    const char* what;
    const char* button;  // none: the board is solved
  };
  const Case cases[] = {
      {"solved", nullptr},
      {"reset", "Button_Reset"},
      {"next", "Button_Next"},
      {"previous", "Button_Previous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // startPlay takes up a saved game that fits, so each round needs the one before it to have
    // cleared its own. The level is passed again because Next and Previous change the stored one.
    startPlay(0);
    tapTile(slidable());
    ASSERT_TRUE(hasSavedGame());
    if (c.button != nullptr) {
      tapButton(c.button);
    } else {
      solve();
    }
    EXPECT_FALSE(hasSavedGame());
    openLanding();
    EXPECT_FALSE(continueShown());
  }
}

TEST_F(NumberPuzzlePlayCoreTest, ContinueIsOnlyForTheStoredLevel) {
  struct Case {
    int stored;
    bool continued;
  };
  // The game is played at level 2; 9 and -5 read as 2 as well.
  const Case cases[] = {{2, true}, {3, false}, {9, true}, {-5, true}, {0, false}};
  startPlay(2);
  // The game is saved once, before the loop. The refusal at 3 must therefore leave it in place, or
  // the 9 that follows would find nothing to continue.
  tapTile(slidable());
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    settings.setInt("Np_Level", c.stored);
    openLanding();
    EXPECT_EQ(continueShown(), c.continued);
  }
}

TEST_F(NumberPuzzlePlayCoreTest, TheLandingOffersNoGameThePlaySceneWouldSetAside) {
  // Each board fits the level, but the second is two slides from the first.
  const std::string text =
      "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard 1 2 3/4 5 6/7 0 8\nboard 1 2 3/0 4 6/7 5 8";
  // From the first board 5 goes down and then 4 goes right, two slides in one step. The landing
  // has to check the steps as well as each board, or Continue would lead to a game the play scene
  // throws out.
  savedGames.setText(kGameId, text);
  openLanding();
  EXPECT_FALSE(continueShown());
  EXPECT_EQ(savedText(), text) << "the landing only looks";
  EXPECT_TRUE(services.logLines.empty());
}

TEST_F(NumberPuzzlePlayCoreTest, ASavedGameThatDoesNotFitIsSetAsideAndADealStarts) {
  // Position 0 needs a single board, so each text built on this opening goes wrong in that board
  // alone.
  const std::string deal = "tapgrid-game 1\nlevel 0\nmoves 1\nat 0\nboard ";
  // Position 1 needs a second board, and the first is sound, so these texts fail at the step to
  // the second.
  const std::string steps = "tapgrid-game 1\nlevel 0\nmoves 1\nat 1\nboard 1 2 3/4 5 6/7 0 8\n";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"junk", "\x01\xff not a game"},
      {"another level", "tapgrid-game 1\nlevel 5\nmoves 1\nat 0\nboard 1 2 3/4 5 6/7 0 8"},
      {"a 4 x 4 board at 3 x 3", deal + "1 2 3 4/5 6 7 8/9 10 11 12/13 14 0 15"},
      {"a short row", deal + "1 2 3/4 5 6/7 0"},
      {"a tile twice", deal + "1 2 3/4 5 6/7 7 0"},
      {"no hole", deal + "1 2 3/4 5 6/7 8 9"},
      {"a tile off the board", deal + "1 2 3/4 5 6/7 0 12"},
      {"two tiles swapped: never reached", deal + "2 1 3/4 5 6/7 0 8"},
      {"a sign", deal + "1 2 3/4 5 6/7 0 +8"},
      {"a trailing space", deal + "1 2 3/4 5 6/7 0 8 "},
      {"two slides in one step", steps + "board 1 2 3/0 4 6/7 5 8"},
      {"the same board again", steps + "board 1 2 3/4 5 6/7 0 8"},
      {"an edit that makes no board",
       "tapgrid-game 2\nlevel 0\nmoves 1\nat 1\nboard 1 2 3/4 5 6/7 0 8\nedit 0 1 x"},
      {"the position off the boards",
       "tapgrid-game 1\nlevel 0\nmoves 1\nat 3\nboard 1 2 3/4 5 6/7 0 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savedGames.setText(kGameId, c.text);
    services.logLines.clear();
    startPlay(0);
    EXPECT_EQ(values()[2][2], -1) << "a fresh deal";
    EXPECT_TRUE(isSolvable(values()));
    EXPECT_EQ(shownNumbers(), asText(values()));
    // The texts with a moves line claim one move, so 0 shows that the count was not kept from a
    // rejected game.
    EXPECT_EQ(label("Label_Moves"), "Total Moves : 0");
    ASSERT_EQ(services.logLines.size(), 1u);
    EXPECT_NE(services.logLines[0].find("set aside"), std::string::npos) << services.logLines[0];
    // The rejected text is kept unchanged under a second key and removed from the first, so it is
    // not lost and the landing has no game to offer.
    EXPECT_EQ(savedGames.getText(std::string(kGameId) + ".set-aside", ""), c.text);
    EXPECT_FALSE(hasSavedGame());
  }
}

TEST_F(NumberPuzzlePlayCoreTest, AHandEditedCountAtTheTopStaysThere) {
  savedGames.setText(kGameId,
                     "tapgrid-game 1\nlevel 0\nmoves 2147483647\nat 1\nboard 1 2 3/4 5 6/7 8 0\n"
                     "board 1 2 3/4 5 0/7 8 6");
  startPlay(0);
  EXPECT_EQ(label("Label_Moves"), "Total Moves : 2147483647");
  tapButton("Button_Undo");
  // One more step would take the count past INT_MAX, which is undefined for a signed int. It has
  // to stop there, going back and going forward alike.
  EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(INT_MAX));
  tapButton("Button_Redo");
  EXPECT_EQ(label("Label_Moves"), "Total Moves : " + std::to_string(INT_MAX));
}

TEST_F(NumberPuzzlePlayCoreTest, AControllerMissingAPartSaysSoOnceAndIgnoresRequests) {
  // The scene holds a manager and none of the parts its builder should hand over. wired() is then
  // false, and each request must return without a move, a stored setting or a change of scene.
  engine.registerScene("Broken", [](Scene& scene) {
    GameObject& manager = scene.createObject("Manager");
    manager.setTag("Manager");
    manager.addComponent<NP_Manager>();
  });
  ASSERT_TRUE(engine.start("Broken"));
  engine.advance(0.5);
  ASSERT_EQ(services.logLines.size(), 1u);
  EXPECT_EQ(services.logLines[0],
            "NP_Manager is not wired: its builder left out np_MainGrid, gameInfo, resultView; its "
            "buttons do nothing");
  NP_Manager& broken = manager();
  EXPECT_FALSE(broken.wired());
  for (const NP_GameGunctionalities type :
       {NP_GameGunctionalities::Undo, NP_GameGunctionalities::Redo, NP_GameGunctionalities::Reset,
        NP_GameGunctionalities::Verify, NP_GameGunctionalities::Next}) {
    broken.ButtonCLicked(type);
  }
  broken.gridElementCLicked({0, 0});
  engine.advance(0.5);
  EXPECT_EQ(engine.sceneName(), "Broken");
  EXPECT_EQ(broken.getTotalMoves(), 0);
  EXPECT_TRUE(broken.board().empty());
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_FALSE(hasSavedGame());
  startPlay();
  EXPECT_TRUE(manager().wired());
}

}  // namespace
}  // namespace tapgrid::number_puzzle
