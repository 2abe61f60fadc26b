// The puzzle in progress: the history of its boards, the move count and the game saved
// after every move.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/history.h"
#include "framework/saved_games.h"
#include "number_puzzle/np_rules.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

// The saved form of a history: the first board whole (encodeTiles), every later one as the
// step its hole took from the board before, "U", "D", "L" or "R". Each board is one slide
// from the one before, so this is all of it, and a long 9 x 9 game stays a few kilobytes,
// cheap to write after every move.
SavedGame savedGameOf(std::int32_t level, std::int32_t moves, const History<TileGrid>& history);
// The history a saved game holds, or nullopt unless its first board is a reachable board of
// `boardSize` (decodeTiles), every step keeps the hole on the board, and the history holds
// together (History::restore).
std::optional<History<TileGrid>> historyOf(const SavedGame& game, std::int32_t boardSize);

// What the framework's PlayHistory keeps, with the puzzle's own count: a new deal empties
// the history but the move count runs on, since it counts from the scene's start, Reset
// included. Undo and redo with nothing to do are refused and count nothing.
class SlideHistory {
 public:
  SlideHistory(const GameContext& context, std::string gameId, std::int32_t level, TileGrid deal);

  // Takes up the game saved at the level (true), or keeps the deal. A saved game that
  // does not fit is set aside with one log line.
  bool continueSaved();

  const TileGrid& current() const { return history_.current(); }
  std::int32_t moves() const { return moves_; }
  const History<TileGrid>& history() const { return history_; }

  // A slide: `next` is shown, one move counted, the game saved.
  void play(TileGrid next);
  // One step back or forward, counted and saved; false, counting nothing, when there is
  // none.
  bool undo();
  bool redo();
  // Reset: `deal` alone, nothing to undo, the count kept, no game to continue until the
  // first slide.
  void deal(TileGrid fresh);
  // A solved board, or a level change: no game to continue. The history stays for the scene.
  void drop() const { games_.drop(gameId_); }

 private:
  void countMove();
  void save() const { games_.save(gameId_, savedGameOf(level_, moves_, history_)); }

  SavedGames games_;
  std::string gameId_;
  History<TileGrid> history_;
  std::int32_t level_;
  std::int32_t moves_ = 0;
};

}  // namespace tapgrid::number_puzzle
