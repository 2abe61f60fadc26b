// The puzzle in progress.
#include "number_puzzle/slide_history.h"

#include <array>
#include <limits>
#include <utility>

#include "number_puzzle/np_constants.h"
#include "number_puzzle/np_progress.h"

namespace tapgrid::number_puzzle {

namespace {

// Turns a history of boards into a compact saved game and back, and keeps the running game in step
// with its save. Saving compares the hole's place in neighbouring boards and writes a step name;
// loading replays those names from the first board through slideTile. Slides, undo and redo change
// the history first, then the count, then save, so the stored game holds both new values.
struct Step {
  const char* name;
  std::int32_t rows;
  std::int32_t columns;
};
// Rows and columns are the hole's change, not the tile's: a hole going from row 2 to row 1 in the
// same column is "U", while the tile moves down.
constexpr std::array<Step, 4> kSteps{
    {{"U", -1, 0}, {"D", 1, 0}, {"L", 0, -1}, {"R", 0, 1}},
};

std::optional<MyPosTuple> holeOf(const TileGrid& board) {
  for (std::size_t i = 0; i < board.size(); ++i) {
    for (std::size_t j = 0; j < board[i].size(); ++j) {
      if (board[i][j] == NP_Constants::emptyGridValue) {
        return MyPosTuple(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
      }
    }
  }
  return std::nullopt;
}

// The step from one hole to the next; the history only ever holds single slides.
const char* stepBetween(const std::optional<MyPosTuple>& from,
                        const std::optional<MyPosTuple>& to) {
  for (const Step& step : kSteps) {
    if (from && to && to->x() == from->x() + step.rows && to->y() == from->y() + step.columns) {
      return step.name;
    }
  }
  // No step has this name, so afterStep refuses it and historyOf rejects the whole game when it is
  // loaded.
  return "?";
}

// The board after the hole took the named step, or nullopt for another name or a step off
// the board.
std::optional<TileGrid> afterStep(const TileGrid& board, std::string_view name) {
  const std::optional<MyPosTuple> hole = holeOf(board);
  for (const Step& step : kSteps) {
    if (name != step.name || !hole) continue;
    // The tile to slide stands where the hole will go: with the hole at (1, 1), "L" slides the
    // tile at (1, 0).
    const MyPosTuple tile(hole->x() + step.rows, hole->y() + step.columns);
    return slideTile(board, tile);
  }
  return std::nullopt;
}

}  // namespace

SavedGame savedGameOf(std::int32_t level, std::int32_t moves, const History<TileGrid>& history) {
  const std::vector<TileGrid>& boards = history.boards();
  // Boards ahead of the position are saved too, so moves taken back can still be redone after
  // loading.
  SavedGame game{level, moves, {}, history.position()};
  game.boards.reserve(boards.size());
  game.boards.push_back(encodeTiles(boards.front()));
  std::optional<MyPosTuple> from = holeOf(boards.front());
  for (std::size_t k = 1; k < boards.size(); ++k) {
    std::optional<MyPosTuple> to = holeOf(boards[k]);
    game.boards.emplace_back(stepBetween(from, to));
    from = std::move(to);
  }
  return game;
}

std::optional<History<TileGrid>> historyOf(const SavedGame& game, std::int32_t boardSize) {
  if (game.boards.empty()) return std::nullopt;
  std::optional<TileGrid> first = decodeTiles(game.boards.front(), boardSize);
  if (!first) return std::nullopt;
  std::vector<TileGrid> boards;
  boards.reserve(game.boards.size());
  boards.push_back(std::move(*first));
  for (std::size_t k = 1; k < game.boards.size(); ++k) {
    // Each step builds on the board just rebuilt, so one bad step makes the rest meaningless and
    // no partial history is returned.
    std::optional<TileGrid> next = afterStep(boards.back(), game.boards[k]);
    if (!next) return std::nullopt;
    boards.push_back(std::move(*next));
  }
  return History<TileGrid>::restore(std::move(boards), game.position);
}

SlideHistory::SlideHistory(const GameContext& context, std::string gameId, std::int32_t level,
                           TileGrid deal)
    : games_(context), gameId_(std::move(gameId)), history_(std::move(deal)), level_(level) {}

bool SlideHistory::continueSaved() {
  const std::optional<SavedGame> game = games_.load(gameId_, level_);
  if (!game) return false;
  std::optional<History<TileGrid>> history = historyOf(*game, boardSizeOf(level_));
  if (!history) {
    games_.setAside(gameId_, "its boards are not a game of level " + std::to_string(level_));
    return false;
  }
  // Count and history are replaced only once the whole game has been rebuilt; until then the deal
  // stays untouched.
  moves_ = game->moves;
  history_ = std::move(*history);
  return true;
}

void SlideHistory::play(TileGrid next) {
  history_.record(std::move(next));
  countMove();
  save();
}

bool SlideHistory::undo() {
  if (!history_.undo()) return false;
  // Taking a move back raises the count: undo after 5 moves gives 6.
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
  games_.drop(gameId_);
}

}  // namespace tapgrid::number_puzzle
