// The play core: board history, the saved-game text and store, level policies and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/history.h"
#include "framework/key_shortcuts.h"
#include "framework/level_progress.h"
#include "framework/play_history.h"
#include "framework/saved_games.h"
#include "tests/support/engine_fixture.h"

namespace tapgrid {
namespace {

using Boards = std::vector<int>;

// A refused undo or redo returns false and leaves the current board alone, which the checks at
// both ends of the walk confirm.
TEST(HistoryTest, UndoAndRedoWalkTheBoardsInOrder) {
  History<int> history(0);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo());
  for (int board : {1, 2, 3}) history.record(board);
  for (int expected : {2, 1, 0}) {
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(history.current(), expected);
  }
  EXPECT_FALSE(history.undo());
  EXPECT_EQ(history.current(), 0);
  for (int expected : {1, 2, 3}) {
    EXPECT_TRUE(history.redo());
    EXPECT_EQ(history.current(), expected);
  }
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(history.current(), 3);
}

// After 0, 1, 2 and one undo the history stands at 1; recording 7 there replaces the undone 2,
// giving 0, 1, 7.
TEST(HistoryTest, AMoveAfterAnUndoDropsWhatCouldBeRedone) {
  History<int> history(0);
  history.record(1);
  history.record(2);
  history.undo();
  history.record(7);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.boards(), (Boards{0, 1, 7}));
  history.undo();
  EXPECT_EQ(history.current(), 1);
}

TEST(HistoryTest, ClearLeavesOnlyTheStartAndAHintReachesEveryBoard) {
  History<int> history(0);
  history.record(1);
  history.record(2);
  history.undo();
  // The history stands at 1 with 2 still waiting to be redone. The change reaches boards before
  // and after the position, and the position itself does not move.
  history.applyToAll([](int& board) { board += 100; });
  EXPECT_EQ(history.boards(), (Boards{100, 101, 102}));
  EXPECT_EQ(history.current(), 101);
  history.clear(5);
  EXPECT_EQ(history.boards(), Boards{5});
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

TEST(HistoryTest, ALongGameKeepsTheNewestBoards) {
  History<int> history(0);
  // Ten moves past the limit. With the starting board, limit + 11 boards are made, so the oldest
  // 11 (0 to 10) are dropped and the front board is 11.
  const int moves = static_cast<int>(kMaxHistoryBoards) + 10;
  for (int board = 1; board <= moves; ++board) history.record(board);
  EXPECT_EQ(history.boards().size(), kMaxHistoryBoards);
  EXPECT_EQ(history.current(), moves);
  EXPECT_EQ(history.boards().front(), moves - static_cast<int>(kMaxHistoryBoards) + 1);
}

// A history needs at least one board, no more than the limit, and a position inside the list:
// position 2 in a list of two is already one past the end.
TEST(HistoryTest, RestoreRefusesWhatCannotBeAHistory) {
  EXPECT_FALSE(History<int>::restore({}, 0));
  EXPECT_FALSE(History<int>::restore({1, 2}, 2));
  EXPECT_FALSE(History<int>::restore(Boards(kMaxHistoryBoards + 1, 0), 0));
  const auto history = History<int>::restore({4, 5, 6}, 1);
  ASSERT_TRUE(history);
  EXPECT_EQ(history->current(), 5);
  EXPECT_TRUE(history->canUndo());
  EXPECT_TRUE(history->canRedo());
}

TEST(SavedGameTextTest, ReadsBackWhatItWrites) {
  // The fields are level, moves, boards and position. The boards are chosen so that the edits
  // insert into empty text, append, replace one character in the middle and cut the tail.
  const SavedGame game{3, 12, {"", "0,1", "0,1 2,2", "0,2 2,2", "0,2"}, 1};
  const std::string text = encodeSavedGame(game);
  // The first board whole, then each as an edit of the one before.
  EXPECT_EQ(text,
            "tapgrid-game 2\nlevel 3\nmoves 12\nat 1\nboard \nedit 0 0 0,1\nedit 3 0  2,2\n"
            "edit 2 1 2\nedit 3 4 ");
  EXPECT_EQ(decodeSavedGame(text), game);
}

TEST(SavedGameTextTest, ReadsTheFirstVersionWithEveryBoardWhole) {
  const SavedGame game{3, 12, {"", "0,1", "0,1 2,2"}, 1};
  EXPECT_EQ(
      decodeSavedGame("tapgrid-game 1\nlevel 3\nmoves 12\nat 1\nboard \nboard 0,1\nboard 0,1 2,2"),
      game);
}

TEST(SavedGameTextTest, ALongHistoryStaysSmall) {
  // 81 cells, one changed a move: about a tenth of the text the boards take whole.
  SavedGame game{0, 999, {std::string(81, '.')}, 999};
  for (int i = 1; i < 1000; ++i) {
    std::string next = game.boards.back();
    next[static_cast<std::size_t>(i % 81)] = static_cast<char>('1' + i % 9);
    game.boards.push_back(next);
  }
  const std::string text = encodeSavedGame(game);
  // Written whole, the boards alone would take 81 * 1000 = 81000 bytes; the limit here is a fifth
  // of that, 16200.
  EXPECT_LT(text.size(), 81u * 1000u / 5u);
  EXPECT_EQ(decodeSavedGame(text), game);
}

TEST(SavedGameTextTest, RefusesEverythingElse) {
  // Two texts that must parse, one for each version. Most refused rows differ from one of them in
  // a single place, so a refusal can be put down to that place.
  const std::string good = "tapgrid-game 1\nlevel 3\nmoves 2\nat 0\nboard x";
  const std::string edits = "tapgrid-game 2\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 1 1 z";
  // The rows cover an unknown version, an edit line under version 1, an edit with no board before
  // it, an edit reaching past the end of "xy", malformed numbers, and an edit without the space
  // before its text. Then come missing boards, a position past the last board, header lines out of
  // order, values that are negative, signed or too big for 32 bits, stray trailing text, and a
  // text over the size limit.
  const std::vector<std::string> bad = {
      "",
      "tapgrid-game 3\nlevel 3\nmoves 2\nat 0\nboard x",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 1 1 z",
      "tapgrid-game 2\nlevel 3\nmoves 2\nat 0\nedit 0 0 z",
      "tapgrid-game 2\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 2 1 z",
      "tapgrid-game 2\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 1 -1 z",
      "tapgrid-game 2\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 1 1",
      "tapgrid-game 2\nlevel 3\nmoves 2\nat 1\nboard xy\nedit 1z 1 z",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 0",
      "tapgrid-game 1\nlevel -1\nmoves 2\nat 0\nboard x",
      "tapgrid-game 1\nlevel 3\nmoves 99999999999\nat 0\nboard x",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 1\nboard x",
      "tapgrid-game 1\nmoves 2\nlevel 3\nat 0\nboard x",
      "tapgrid-game 1\nlevel 3 \nmoves 2\nat 0\nboard x",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 0\nboard x\nboard",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 0\nboard x\n",
      "tapgrid-game 1\nlevel 3\nmoves 2\nat 0\nboardx",
      "tapgrid-game 1\nlevel +3\nmoves 2\nat 0\nboard x",
      good + std::string(kMaxSavedGameBytes, 'x'),
  };
  ASSERT_TRUE(decodeSavedGame(good));
  ASSERT_TRUE(decodeSavedGame(edits));
  for (const std::string& text : bad) {
    SCOPED_TRACE(text.substr(0, 80));
    std::string error;
    EXPECT_FALSE(decodeSavedGame(text, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string many = "tapgrid-game 1\nlevel 0\nmoves 0\nat 0";
  // The loop runs to the limit inclusive, so it adds one board too many. An empty board is valid
  // text, as the round trip above shows.
  for (std::size_t i = 0; i <= kMaxHistoryBoards; ++i) many += "\nboard ";
  EXPECT_FALSE(decodeSavedGame(many));
  // Edits that only copy a long board would build a huge history from a small text.
  std::string copies =
      "tapgrid-game 2\nlevel 0\nmoves 0\nat 0\nboard " + std::string(kMaxBoardTextBytes + 1, 'x');
  EXPECT_FALSE(decodeSavedGame(copies));
}

// Tests of the saved-game store. The board() helper makes a new SavedBoard for each call, so
// anything a later call finds has passed through the store and not through an object kept in
// memory.
class SavedGamesTest : public testing::EngineFixture {
 protected:
  SavedGamesTest() {
    startScene([](Scene&) {});
  }
  // A board is a number below 10 times the level plus one.
  static BoardCodec<int> intCodec() {
    return {[](const int& value) { return std::to_string(value); },
            [](std::string_view text, std::int32_t level) -> std::optional<int> {
              // Accepts exactly one digit, no greater than level + 1: at level 4 a 5 is read and a
              // 6 is refused. Tests use this to make a board that parses as a number but does not
              // belong to the level.
              if (text.size() != 1 || text[0] < '0' || text[0] > '9') return {};
              const int value = text[0] - '0';
              if (value > level + 1) return {};
              return value;
            }};
  }
  SavedBoard<int> board() { return {engine.context(), "game", intCodec()}; }
};

TEST_F(SavedGamesTest, AGameGoesToItsOwnStoreAndComesBackWhole) {
  History<int> history(0);
  history.record(1);
  history.record(2);
  history.undo();
  board().save(4, 7, history);
  // Saved games live in a store apart from the settings, which must stay untouched.
  EXPECT_TRUE(settings.entries().empty());
  EXPECT_TRUE(SavedGames(engine.context()).hasGameAt("game", 4));
  EXPECT_FALSE(SavedGames(engine.context()).hasGameAt("game", 3));
  const auto restored = board().load(4);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->moves, 7);
  EXPECT_EQ(restored->history.boards(), (Boards{0, 1, 2}));
  // The position is kept along with the boards, so the undone 2 can still be redone after loading.
  EXPECT_EQ(restored->history.current(), 1);
  board().drop();
  EXPECT_FALSE(board().load(4));
  EXPECT_FALSE(SavedGames(engine.context()).hasGameAt("game", 4));
}

TEST_F(SavedGamesTest, WhatDoesNotParseOrFitIsSetAsideWithOneLine) {
  struct Case {
    const char* what;
    std::string text;
    std::int32_t level;
  };
  // The three rows fail at different stages: the text does not parse, it parses but names another
  // level, or its board is refused by the codec (9 is above 1 + 1).
  const Case cases[] = {
      {"junk", "not a game", 1},
      {"another level", "tapgrid-game 1\nlevel 2\nmoves 1\nat 0\nboard 1", 1},
      {"a board off the level", "tapgrid-game 1\nlevel 1\nmoves 1\nat 0\nboard 9", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savedGames.setText("game", c.text);
    // Cleared for each row so that the count below covers this load alone.
    services.logLines.clear();
    EXPECT_FALSE(board().load(c.level));
    EXPECT_EQ(services.logLines.size(), 1u);
    EXPECT_EQ(savedGames.getText("game.set-aside", ""), c.text);
    EXPECT_EQ(savedGames.getText("game", ""), "");
    // The bad text has moved to the set-aside key, so a second load simply finds no game.
    EXPECT_FALSE(board().load(c.level));
  }
}

TEST_F(SavedGamesTest, PlayHistoryCountsMovesAndSavesAfterEachUnderTheGamesRule) {
  const BoardCodec<int> codec{[](const int& value) { return std::to_string(value); },
                              [](std::string_view text, std::int32_t) -> std::optional<int> {
                                return static_cast<int>(text.size() == 1 ? text[0] - '0' : -1);
                              }};
  // With the default rule an undo at the start or a redo at the end is refused, adds no move and
  // writes nothing.
  PlayHistory<int> refusing(engine.context(), "game", codec, 0);
  EXPECT_FALSE(refusing.continueAt(2));
  EXPECT_FALSE(refusing.undo());
  EXPECT_FALSE(refusing.redo());
  EXPECT_EQ(refusing.moves(), 0);
  EXPECT_EQ(savedGames.getText("game", ""), "") << "a refused step saves nothing";
  refusing.play(1);
  refusing.play(2);
  EXPECT_TRUE(refusing.undo());
  // Two plays and one undo make three moves: an undo counts as a move of its own and does not take
  // one back.
  EXPECT_EQ(refusing.moves(), 3);
  EXPECT_EQ(savedGames.getText("game", ""),
            "tapgrid-game 2\nlevel 2\nmoves 3\nat 1\nboard 0\nedit 0 1 1\nedit 0 1 2");

  // A second history on the same key stands for a later run. It picks up at board 1 with three
  // moves, and its redo makes the fourth.
  PlayHistory<int> again(engine.context(), "game", codec, 0);
  ASSERT_TRUE(again.continueAt(2));
  EXPECT_EQ(again.current(), 1);
  EXPECT_TRUE(again.redo());
  EXPECT_EQ(again.moves(), 4);
  // The boards 0, 1, 2 become 5, 6, 7, so the undo from 7 lands on 6 and not on the old 1.
  again.applyToAll([](int& board) { board += 5; });
  EXPECT_TRUE(again.undo());
  EXPECT_EQ(again.current(), 6) << "the hint stays when its move is undone";
  // Finishing removes the saved game but leaves the history in memory, so the scene can still step
  // through it.
  again.finished();
  EXPECT_EQ(savedGames.getText("game", ""), "");
  EXPECT_TRUE(again.canRedo()) << "the scene keeps its history";
  again.play(3);
  again.restart(0);
  EXPECT_EQ(again.moves(), 0);
  EXPECT_FALSE(again.canUndo());
  EXPECT_EQ(savedGames.getText("game", ""), "");

  // Under the counted rule an undo at the start still returns false, yet it adds a move and saves.
  // A refused redo adds nothing even here.
  PlayHistory<int> counting(engine.context(), "game", codec, 0, EmptyUndo::counted);
  EXPECT_FALSE(counting.undo());
  EXPECT_EQ(counting.moves(), 1);
  EXPECT_NE(savedGames.getText("game", ""), "") << "the counted move is saved";
  EXPECT_FALSE(counting.redo());
  EXPECT_EQ(counting.moves(), 1);
}

// A step that is no move (a pencil note) is recorded, undone and redone like a move; none of
// the three counts, in the first run or in the run that continues the saved game.
TEST_F(SavedGamesTest, StepsThatAreNoMovesAreKeptButNeverCounted) {
  const auto even = [](const int& board) { return board % 2 == 0; };  // odd boards are notes
  PlayHistory<int> play(engine.context(), "game", intCodec(), 0);
  // The rule is set before the saved game is continued, and it has to be set again on each new
  // history, because the saved text holds only the count.
  play.countStepsWhere(even);
  // Nothing is saved yet, so this starts afresh at level 8, where the codec reads every digit up
  // to 9.
  play.continueAt(8);
  play.play(2);
  play.play(3);
  EXPECT_EQ(play.moves(), 1);
  EXPECT_EQ(savedGames.getText("game", ""),
            "tapgrid-game 2\nlevel 8\nmoves 1\nat 2\nboard 0\nedit 0 1 2\nedit 0 1 3")
      << "the note is saved";
  // This undo goes from 3 to 2 and is not counted although 2 is even, so an undo is judged by the
  // board it leaves. A redo is judged by the board it reaches.
  EXPECT_TRUE(play.undo());
  EXPECT_TRUE(play.redo());
  EXPECT_EQ(play.moves(), 1);
  EXPECT_TRUE(play.undo());
  // The undo before this one left the note 3 and was free; this one leaves 2, a move, and brings
  // the count from 1 to 2.
  EXPECT_TRUE(play.undo());
  EXPECT_EQ(play.current(), 0);
  EXPECT_EQ(play.moves(), 2) << "stepping back over the move counts";

  PlayHistory<int> again(engine.context(), "game", intCodec(), 0);
  again.countStepsWhere(even);
  ASSERT_TRUE(again.continueAt(8));
  EXPECT_TRUE(again.redo());
  EXPECT_TRUE(again.redo());
  EXPECT_EQ(again.current(), 3);
  EXPECT_EQ(again.moves(), 3) << "only the redo of the move counts";
  // The 5 is a note and the 6 a move, so the count rises from 3 to 4.
  again.play(5);
  again.play(6);
  EXPECT_EQ(again.moves(), 4);

  PlayHistory<int> everyStep(engine.context(), "game", intCodec(), 0);
  everyStep.continueAt(8);
  // An odd board would be a note under the rule above; with no rule set it counts, taking the
  // saved 4 to 5.
  everyStep.play(1);
  EXPECT_EQ(everyStep.moves(), 5) << "unset, every step counts";
}

TEST_F(SavedGamesTest, RestartKeepingMovesDealsAfreshAndTheCountRunsOn) {
  PlayHistory<int> play(engine.context(), "game", intCodec(), 0);
  play.continueAt(2);
  play.play(1);
  play.play(2);
  // The new deal replaces the whole history and removes the saved game, while the two moves
  // already made stay counted.
  play.restartKeepingMoves(5);
  EXPECT_EQ(play.current(), 5);
  EXPECT_EQ(play.moves(), 2);
  EXPECT_FALSE(play.canUndo());
  EXPECT_EQ(savedGames.getText("game", ""), "") << "a new deal is no game to continue";
  // The first move on the new deal is saved as move 3, with a history that begins at the new board
  // 5 and holds nothing of the old deal.
  play.play(6);
  EXPECT_EQ(savedGames.getText("game", ""),
            "tapgrid-game 2\nlevel 2\nmoves 3\nat 1\nboard 5\nedit 0 1 6");
  play.restart(0);
  EXPECT_EQ(play.moves(), 0);
}

TEST_F(SavedGamesTest, BoardsThatDoNotFitTogetherAreRefusedAndNeverOffered) {
  // Each board one more than the one before, as the game's moves make them.
  BoardCodec<int> codec = intCodec();
  codec.fitsTogether = [](const std::vector<int>& boards, std::int32_t) {
    // Starts at 1 because each board is compared with the one before it; a history of one board
    // has no pair to check and fits.
    for (std::size_t k = 1; k < boards.size(); ++k) {
      if (boards[k] != boards[k - 1] + 1) return false;
    }
    return true;
  };
  const SavedBoard<int> saved(engine.context(), "game", codec);
  struct Case {
    const char* what;
    std::string text;
    std::int32_t level;
    bool continued;
  };
  const std::string header = "tapgrid-game 2\nlevel 4\nmoves 2\nat 1\nboard 1\n";
  // Every edit rewrites the header's board 1. A 3 is allowed at level 4 but skips 2, so only
  // fitsTogether refuses it; a 9 is refused by the codec, being above 4 + 1; and the level 3 row
  // would fit but for the level named in its text.
  const Case cases[] = {
      {"one game", header + "edit 0 1 2", 4, true},
      {"a board skipped", header + "edit 0 1 3", 4, false},
      {"a board off the level", header + "edit 0 1 9", 4, false},
      {"another level", header + "edit 0 1 2", 3, false},
      {"junk", "not a game", 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savedGames.setText("game", c.text);
    // Emptied so that a text set aside by the previous row cannot satisfy the check below.
    savedGames.setText("game.set-aside", "");
    services.logLines.clear();
    // canContinue only answers the question and must leave the store and log as they were. It has
    // to agree with continueAt, which does set a refused text aside.
    EXPECT_EQ(saved.canContinue(c.level), c.continued);
    EXPECT_EQ(savedGames.getText("game", ""), c.text) << "asking sets nothing aside";
    EXPECT_TRUE(services.logLines.empty());

    PlayHistory<int> play(engine.context(), "game", codec, 0);
    EXPECT_EQ(play.continueAt(c.level), c.continued);
    if (c.continued) {
      EXPECT_EQ(play.history().boards(), (Boards{1, 2}));
    } else {
      EXPECT_EQ(play.current(), 0) << "the fresh board stays";
      EXPECT_EQ(savedGames.getText("game.set-aside", ""), c.text);
      EXPECT_EQ(services.logLines.size(), 1u);
    }
  }
}

TEST_F(SavedGamesTest, EverySaveIsTheWholeHistoryAsIfEncodedAfresh) {
  // Boards of every length, so edits grow, shrink and rewrite; more moves than a history
  // keeps, so the oldest go; undos, redos, hints and new deals in between.
  const BoardCodec<std::string> codec{
      [](const std::string& board) { return board; },
      [](std::string_view text, std::int32_t) { return std::optional<std::string>(text); }};
  PlayHistory<std::string> play(engine.context(), "game", codec, "start");
  play.continueAt(1);
  std::uint32_t seed = 7;
  // A fixed seed makes the sequence of draws repeatable, and the unsigned arithmetic wraps by
  // definition. The bound must not be zero, which is why the code below adds 1 to the length
  // before an insert and never erases from an empty board.
  auto draw = [&seed](std::uint32_t below) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 16) % below;
  };
  bool filled = false;
  for (int step = 0; step < 3000; ++step) {
    const std::uint32_t what = draw(100);
    std::string next = play.current();
    // Out of 100 draws about 70 play a changed board, 15 undo, 12 redo and 3 change every board at
    // once, so histories grow faster than they are walked back.
    if (what < 70) {
      if (next.empty() || draw(3) == 0) {
        next.insert(draw(static_cast<std::uint32_t>(next.size()) + 1), 1 + draw(12),
                    static_cast<char>('a' + draw(26)));
      } else {
        // The start is always inside the text; a count that runs past the end is cut short by
        // erase.
        next.erase(draw(static_cast<std::uint32_t>(next.size())), 1 + draw(3));
      }
      // Keeps boards from growing without end, and the cut from over 200 characters to 20 also
      // yields an edit that removes a long tail.
      if (next.size() > 200) next.resize(20);
      play.play(next);
    } else if (what < 85) {
      play.undo();
    } else if (what < 97) {
      play.redo();
    } else {
      play.applyToAll([](std::string& board) { board += '!'; });
    }
    if (step == 2500) play.restartKeepingMoves("deal");
    // Remembered across steps, because the new deal at step 2500 shortens the history again.
    filled = filled || play.history().boards().size() == kMaxHistoryBoards;
    const std::string stored = savedGames.getText("game", "");
    // There is no saved text between a new deal and the next step that saves, so there is nothing
    // to compare.
    if (stored.empty()) continue;
    ASSERT_EQ(stored,
              encodeSavedGame(1, play.moves(), play.history().position(), play.history().boards()))
        << "step " << step;
  }
  // Without this the run could pass without ever reaching the limit, and dropping the oldest
  // boards would go untested.
  EXPECT_TRUE(filled);
}

TEST(LevelPolicyTest, EachPolicyReadsAndStepsAsItSays) {
  struct Case {
    const char* policy;
    std::int32_t stored;
    std::int32_t level;
    std::int32_t next;
    std::int32_t previous;
  };
  const LevelPolicy remainder = remainderLevels(6);
  const LevelPolicy clamped = clampedLevels(17);
  // Remainder wraps a stored value into 0 to 5, also below zero: -1 gives 5, and the smallest
  // 32-bit number gives 4. Clamp takes the nearest end of 0 to 16, so 99 gives 16. Next and
  // previous step from that level, not from the raw value, and wrap under both policies: clamped
  // 99 is followed by 0.
  const Case cases[] = {
      {"remainder", 0, 0, 1, 5},
      {"remainder", 5, 5, 0, 4},
      {"remainder", 6, 0, 1, 5},
      {"remainder", -1, 5, 0, 4},
      {"remainder", 2147483647, 1, 2, 0},
      {"remainder", -2147483647 - 1, 4, 5, 3},
      {"clamp", 0, 0, 1, 16},
      {"clamp", 16, 16, 0, 15},
      {"clamp", 99, 16, 0, 15},
      {"clamp", -5, 0, 1, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.policy) + " " + std::to_string(c.stored));
    const LevelPolicy& policy = std::string(c.policy) == "clamp" ? clamped : remainder;
    MemorySettingsStore settings;
    settings.setInt("Level", c.stored);
    LevelProgress progress(settings, "Level", policy);
    EXPECT_EQ(progress.level(), c.level);
    EXPECT_EQ(progress.nextValue(), c.next);
    EXPECT_EQ(progress.previousValue(), c.previous);
    progress.storeNext();
    // The fallback of -100 matches no expected value, so a key that was never written cannot pass.
    EXPECT_EQ(settings.getInt("Level", -100), c.next);
  }
}

TEST(LevelPolicyTest, AnAbsentOrTextKeyIsLevelZero) {
  MemorySettingsStore settings;
  const LevelProgress progress(settings, "Level", remainderLevels(3));
  EXPECT_EQ(progress.level(), 0);
  settings.setText("Level", "two");
  EXPECT_EQ(progress.level(), 0);
}

class KeyShortcutsTest : public testing::EngineFixture {};

TEST_F(KeyShortcutsTest, KeysTapShownButtonsAndLeaveTheRestUnused) {
  std::vector<std::string> tapped;
  startScene([&tapped](Scene& scene) {
    // Logs the name of each tapped object, so the final list shows both which buttons the keys
    // reached and in what order.
    struct Recorder : Component {
      explicit Recorder(std::vector<std::string>& into) : log(into) {}
      void onTap() override { log.push_back(gameObject().name()); }
      std::vector<std::string>& log;
    };
    GameObject& undo = scene.createObject("Button_Undo");
    undo.addComponent<Recorder>(tapped);
    GameObject& redo = scene.createObject("Button_Redo");
    redo.addComponent<Recorder>(tapped);
    // The redo button starts hidden so that its shortcut has nothing to tap; it is shown again
    // further down.
    redo.setActive(false);
    auto& keys = scene.createObject("Keys").addComponent<KeyShortcuts>();
    keys.undoRedoKeys(undo, redo);
  });
  EXPECT_TRUE(engine.keyPress("u"));
  EXPECT_TRUE(engine.keyPress("Ctrl+z"));
  EXPECT_FALSE(engine.keyPress("Ctrl+y"));  // Redo is hidden
  // A false result tells the caller that the key was not used, here because no shortcut is bound
  // to it.
  EXPECT_FALSE(engine.keyPress("Escape"));
  object("Button_Redo").setActive(true);
  EXPECT_TRUE(engine.keyPress("Ctrl+Shift+z"));
  EXPECT_EQ(tapped, (std::vector<std::string>{"Button_Undo", "Button_Undo", "Button_Redo"}));
}

}  // namespace
}  // namespace tapgrid
