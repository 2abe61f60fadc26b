// Games in progress: one saved game per game id in the context's store of its own (beside
// the settings), its text format, and the typed save and restore of a board history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/history.h"
#include "platform/game_context.h"

namespace tapgrid {

// A saved game bigger than this is not ours and is never parsed.
inline constexpr std::size_t kMaxSavedGameBytes = std::size_t{256} << 10;
// No board of any game is written longer; a longer one read back is not ours either, and
// the cap keeps a hand-made text of edits from growing into a huge history in memory.
inline constexpr std::size_t kMaxBoardTextBytes = std::size_t{4} << 10;

// A game in progress as text: the level it was played at, the move count, the history's
// boards (each encoded by the game, on one line) and the index of the board shown.
struct SavedGame {
  std::int32_t level = 0;
  std::int32_t moves = 0;
  std::vector<std::string> boards;
  std::size_t position = 0;
  bool operator==(const SavedGame&) const = default;
};

// Versioned: a first line "tapgrid-game 2", then "level N", "moves N", "at N", the first
// board as "board TEXT" and each next one as "edit P N TEXT": the board before with the N
// characters at P replaced by TEXT. A board text must not hold a line break. Version 1,
// with every board whole, is still read.
std::string encodeSavedGame(const SavedGame& game);
std::string encodeSavedGame(std::int32_t level, std::int32_t moves, std::size_t position,
                            const std::vector<std::string>& boards);
// Nullopt, with the reason in `error` when given, for anything but that exact form: another
// version, a missing or repeated line, a negative count, an index off the boards, more
// boards than a history keeps, or a text over kMaxSavedGameBytes.
std::optional<SavedGame> decodeSavedGame(std::string_view text, std::string* error = nullptr);
// The lines of a saved game that make `next` from the board before it, `previous`: one
// "edit" line and any "also" lines, each after a line break.
std::string editLines(std::string_view previous, std::string_view next);

// A history's boards as saved text, kept beside the history: each board's text and the
// edit lines that make it from the one before are made once, when the board joins, so a
// save after a move only joins them, whatever the history's length.
class EncodedBoards {
 public:
  std::size_t size() const { return texts_.size(); }
  // A board joins at the end.
  void push_back(std::string text);
  // The first `count` boards stay; the ones after them go.
  void truncate(std::size_t count);
  void pop_front();
  void clear();
  // The whole saved-game text, as encodeSavedGame writes it for these boards.
  std::string savedText(std::int32_t level, std::int32_t moves, std::size_t position) const;

 private:
  std::deque<std::string> texts_;
  // The edit lines of the boards, joined in order, so a save copies them at once; board
  // k's lines end at ends_[k], and the first board's lines (before ends_[0]) are not
  // written, since it is written whole.
  std::string edits_;
  std::deque<std::size_t> ends_;
};

// The saved games of one run, under each game's id. What does not parse or does not fit is
// set aside under "<id>.set-aside" with one log line, so it never shows a wrong board and
// is never lost.
class SavedGames {
 public:
  explicit SavedGames(const GameContext& context) : context_(context) {}

  // A saved game that parses and was played at `level`; for the landing's Continue.
  bool hasGameAt(const std::string& gameId, std::int32_t level) const;
  // The saved text as it is in the store; empty when there is none.
  std::string text(const std::string& gameId) const;
  // The saved game of `level`. One that does not parse is set aside; one of another level
  // (the level was changed by hand) too.
  std::optional<SavedGame> load(const std::string& gameId, std::int32_t level) const;
  void save(const std::string& gameId, const SavedGame& game) const;
  // The same from boards already encoded, without copying them.
  void save(const std::string& gameId, std::int32_t level, std::int32_t moves, std::size_t position,
            const std::vector<std::string>& boards) const;
  void save(const std::string& gameId, std::int32_t level, std::int32_t moves, std::size_t position,
            const EncodedBoards& boards) const;
  void drop(const std::string& gameId) const;
  void setAside(const std::string& gameId, const std::string& reason) const;

 private:
  const GameContext& context_;
};

// A game's board as text: `decode` refuses (nullopt) what is not a board of `level`.
// `fitsTogether`, when a game gives it, refuses a history whose boards each fit the level
// but together are no game a player could have made (each board one move from the one
// before, say), so an undo never walks into a board the rules cannot reach.
template <class Board>
struct BoardCodec {
  std::function<std::string(const Board&)> encode;
  std::function<std::optional<Board>(std::string_view text, std::int32_t level)> decode;
  std::function<bool(const std::vector<Board>& boards, std::int32_t level)> fitsTogether = nullptr;
};

template <class Board>
struct GameInProgress {
  std::int32_t moves = 0;
  History<Board> history;
  // The boards' texts as read, each one the codec took for its board, so a continued game
  // need not encode its history again.
  EncodedBoards encoded;
};

// The typed face a game's manager uses: save after every move, restore at start, drop on
// a solved board, Next, Previous, Reset and Play.
template <class Board>
class SavedBoard {
 public:
  SavedBoard(const GameContext& context, std::string gameId, BoardCodec<Board> codec)
      : games_(context), gameId_(std::move(gameId)), codec_(std::move(codec)) {}

  void save(std::int32_t level, std::int32_t moves, const History<Board>& history) const {
    games_.save(gameId_, level, moves, history.position(), encodeAll(history));
  }
  // From the boards' texts, kept by the caller beside the history so a move encodes one.
  void save(std::int32_t level, std::int32_t moves, std::size_t position,
            const EncodedBoards& boards) const {
    games_.save(gameId_, level, moves, position, boards);
  }
  std::string encode(const Board& board) const { return codec_.encode(board); }
  EncodedBoards encodeAll(const History<Board>& history) const {
    EncodedBoards encoded;
    for (const Board& board : history.boards()) encoded.push_back(codec_.encode(board));
    return encoded;
  }
  // The game saved at `level`; nullopt (the saved text set aside when it is there but
  // wrong) when there is none to continue.
  std::optional<GameInProgress<Board>> load(std::int32_t level) const {
    std::optional<SavedGame> game = games_.load(gameId_, level);
    if (!game) return std::nullopt;
    std::string reason;
    std::optional<GameInProgress<Board>> restored = restore(*game, level, reason);
    if (!restored) {
      games_.setAside(gameId_, reason);
      return std::nullopt;
    }
    for (std::string& text : game->boards) restored->encoded.push_back(std::move(text));
    return restored;
  }
  // Whether load(level) would continue a game, without setting anything aside: for a
  // landing's Continue, which must not offer a game the play scene then refuses.
  bool canContinue(std::int32_t level) const {
    std::optional<SavedGame> game = decodeSavedGame(games_.text(gameId_));
    std::string reason;
    return game && game->level == level && restore(*game, level, reason).has_value();
  }
  void drop() const { games_.drop(gameId_); }

 private:
  std::optional<GameInProgress<Board>> restore(const SavedGame& game, std::int32_t level,
                                               std::string& reason) const {
    std::vector<Board> boards;
    boards.reserve(game.boards.size());
    for (const std::string& text : game.boards) {
      std::optional<Board> board = codec_.decode(text, level);
      if (!board) {
        reason = "a board does not fit level " + std::to_string(level);
        return std::nullopt;
      }
      boards.push_back(std::move(*board));
    }
    if (codec_.fitsTogether && !codec_.fitsTogether(boards, level)) {
      reason = "its boards are not the moves of one game";
      return std::nullopt;
    }
    std::optional<History<Board>> history =
        History<Board>::restore(std::move(boards), game.position);
    if (!history || game.moves < 0) {
      reason = "its history does not hold together";
      return std::nullopt;
    }
    return GameInProgress<Board>{game.moves, std::move(*history), {}};
  }

  SavedGames games_;
  std::string gameId_;
  BoardCodec<Board> codec_;
};

}  // namespace tapgrid
