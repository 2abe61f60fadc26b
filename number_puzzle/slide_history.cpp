// The puzzle in progress.
#include "number_puzzle/slide_history.h"

#include <limits>
#include <optional>
#include <utility>

#include "number_puzzle/np_progress.h"

namespace tapgrid::number_puzzle {

BoardCodec<TileGrid> tileCodec() {
  return {encodeTiles, [](std::string_view text, std::int32_t level) {
            return decodeTiles(text, boardSizeOf(level));
          }};
}

SlideHistory::SlideHistory(const GameContext& context, std::string gameId, std::int32_t level,
                           TileGrid deal)
    : saved_(context, std::move(gameId), tileCodec()), history_(std::move(deal)), level_(level) {}

bool SlideHistory::continueSaved() {
  std::optional<GameInProgress<TileGrid>> game = saved_.load(level_);
  if (!game) return false;
  moves_ = game->moves;
  history_ = std::move(game->history);
  return true;
}

void SlideHistory::play(TileGrid next) {
  history_.record(std::move(next));
  countMove();
  save();
}

bool SlideHistory::undo() {
  if (!history_.undo()) return false;
  countMove();
  save();
  return true;
}

bool SlideHistory::redo() {
  if (!history_.redo()) return false;
  countMove();
  save();
  return true;
}

void SlideHistory::countMove() {
  // A hand-edited saved game may start the count at int32's highest; it stays there.
  if (moves_ < std::numeric_limits<std::int32_t>::max()) ++moves_;
}

void SlideHistory::deal(TileGrid fresh) {
  history_.clear(std::move(fresh));
  saved_.drop();
}

}  // namespace tapgrid::number_puzzle
