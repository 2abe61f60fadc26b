// What a play controller keeps of its game: the history of board values, the move count
// and the game in progress saved after every change, under the game's own counting rules.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "framework/history.h"
#include "framework/saved_games.h"
#include "platform/game_context.h"

namespace tapgrid {

// Whether an undo with nothing to take back still counts a move (a game whose rules say so) or is
// refused quietly (every other game).
enum class EmptyUndo { refused, counted };

// Whether the step that made `made` counts a move. Read from the board itself, so a game
// continued from its saved text counts its undos and redos as the first run did.
template <class Board>
using StepCounts = std::function<bool(const Board& made)>;

template <class Board>
class PlayHistory {
 public:
  PlayHistory(const GameContext& context, std::string gameId, BoardCodec<Board> codec, Board start,
              EmptyUndo emptyUndo = EmptyUndo::refused)
      : saved_(context, std::move(gameId), std::move(codec)),
        history_(std::move(start)),
        emptyUndo_(emptyUndo) {}

  // At the play scene's start: takes up the game saved at `level` (true), or keeps the
  // fresh board. A saved game that does not fit is set aside by SavedBoard.
  bool continueAt(std::int32_t level) {
    level_ = level;
    std::optional<GameInProgress<Board>> game = saved_.load(level);
    if (!game) return false;
    moves_ = game->moves;
    history_ = std::move(game->history);
    encoded_ = std::move(game->encoded);
    return true;
  }

  // For a game with steps that are no moves (a pencil note): those boards are recorded,
  // undone and redone like any other, and none of the three counts. Every step counts
  // while unset.
  void countStepsWhere(StepCounts<Board> counts) { stepCounts_ = std::move(counts); }

  const Board& current() const { return history_.current(); }
  std::int32_t moves() const { return moves_; }
  const History<Board>& history() const { return history_; }
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

  // A move: `next` is shown, one move counted (unless it is a step that counts none), the
  // game saved.
  void play(Board next) {
    const bool counted = counts(next);
    // The texts follow the history's own trimming: what could be redone goes, then the
    // oldest when the history is full.
    encoded_.truncate(history_.position() + 1);
    encoded_.push_back(saved_.encode(next));
    history_.record(std::move(next));
    if (encoded_.size() > history_.boards().size()) encoded_.pop_front();
    if (counted) countMove();
    save();
  }
  // True when the board changed; the caller then shows current(). A refused step counts
  // and saves nothing.
  bool undo() {
    const bool counted = !history_.canUndo() || counts(history_.current());
    const bool stepped = history_.undo();
    if (!stepped && emptyUndo_ == EmptyUndo::refused) return false;
    if (counted) countMove();
    save();
    return stepped;
  }
  bool redo() {
    if (!history_.redo()) return false;
    if (counts(history_.current())) countMove();
    save();
    return true;
  }
  // Reset and a new deal: `start` alone, no moves, nothing to continue.
  void restart(Board start) {
    restartKeepingMoves(std::move(start));
    moves_ = 0;
  }
  // The same for a game whose count runs from the scene's start through every new deal
  // (the sliding puzzle's Reset): the count stays as it is.
  void restartKeepingMoves(Board start) {
    history_.clear(std::move(start));
    encoded_.clear();
    saved_.drop();
  }
  // A solved or decided board is no game to continue; the history stays for the scene.
  void finished() { saved_.drop(); }
  // A change that is not a move (a hint) reaches every board, so undo keeps it.
  template <class Change>
  void applyToAll(const Change& change) {
    history_.applyToAll(change);
    encoded_ = saved_.encodeAll(history_);
    save();
  }

 private:
  bool counts(const Board& made) const { return !stepCounts_ || stepCounts_(made); }
  // Each board is encoded once, when it joins the history, with the edits that make it from
  // the board before; a save only joins them.
  // A hand-edited count at the top stays there rather than wrapping.
  void countMove() {
    if (moves_ < std::numeric_limits<std::int32_t>::max()) ++moves_;
  }
  void save() {
    if (encoded_.size() != history_.boards().size()) encoded_ = saved_.encodeAll(history_);
    saved_.save(level_, moves_, history_.position(), encoded_);
  }

  SavedBoard<Board> saved_;
  History<Board> history_;
  EncodedBoards encoded_;  // the boards' saved texts and edits, in the history's order
  EmptyUndo emptyUndo_;
  StepCounts<Board> stepCounts_;
  std::int32_t level_ = 0;
  std::int32_t moves_ = 0;
};

}  // namespace tapgrid
