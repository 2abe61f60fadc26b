// The puzzle in progress: the history of its boards, the move count and the game saved
// after every move.
#pragma once

#include <cstdint>
#include <string>

#include "framework/history.h"
#include "framework/saved_games.h"
#include "number_puzzle/np_rules.h"
#include "platform/game_context.h"

namespace tapgrid::number_puzzle {

// The saved game's board codec: the tile order, refused unless it is a board of the
// level's size that the slides can reach.
BoardCodec<TileGrid> tileCodec();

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
  void drop() const { saved_.drop(); }

 private:
  void countMove();
  void save() const { saved_.save(level_, moves_, history_); }

  SavedBoard<TileGrid> saved_;
  History<TileGrid> history_;
  std::int32_t level_;
  std::int32_t moves_ = 0;
};

}  // namespace tapgrid::number_puzzle
