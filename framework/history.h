// Undo and redo over a game's board values: the boards the player has made, in order, and
// where in them the board shown stands.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tapgrid {

// The longest history kept; the oldest boards go first, so a long game cannot grow the
// history (and the saved game written after every move) without bound.
inline constexpr std::size_t kMaxHistoryBoards = 1000;

// Whole board values rather than moves with inverses: a game writes only its moves, never
// their inverses, and an undo or redo is an index step. The boards are small (a 9x9 grid
// of digits, at most 20 queens), so copying one per move costs less than a microsecond.
template <class Board>
class History {
 public:
  explicit History(Board start) { boards_.push_back(std::move(start)); }

  // A history as saved: the boards in order and the index of the one shown. Nullopt when
  // there are no boards, the index is not one of them, or there are more than are kept.
  static std::optional<History> restore(std::vector<Board> boards, std::size_t position) {
    if (boards.empty() || position >= boards.size() || boards.size() > kMaxHistoryBoards) {
      return std::nullopt;
    }
    History history;
    history.boards_ = std::move(boards);
    history.position_ = position;
    return history;
  }

  const Board& current() const { return boards_[position_]; }
  // A move: `next` becomes the board shown, and the boards that could be redone are gone.
  void record(Board next) {
    boards_.erase(boards_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, boards_.end());
    boards_.push_back(std::move(next));
    if (boards_.size() > kMaxHistoryBoards) boards_.erase(boards_.begin());
    position_ = boards_.size() - 1;
  }
  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ + 1 < boards_.size(); }
  // One step back or forward; false, changing nothing, when there is none.
  bool undo() {
    if (!canUndo()) return false;
    --position_;
    return true;
  }
  bool redo() {
    if (!canRedo()) return false;
    ++position_;
    return true;
  }
  // Reset and level change: `start` alone, nothing to undo or redo.
  void clear(Board start) {
    boards_.clear();
    boards_.push_back(std::move(start));
    position_ = 0;
  }
  // A change that is not a move (a hint) applied to every board, so undoing the entries
  // around it keeps it.
  template <class Change>
  void applyToAll(const Change& change) {
    for (Board& board : boards_) change(board);
  }

  const std::vector<Board>& boards() const { return boards_; }
  std::size_t position() const { return position_; }

 private:
  History() = default;
  std::vector<Board> boards_;
  std::size_t position_ = 0;
};

}  // namespace tapgrid
